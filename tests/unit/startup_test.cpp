#include "checking/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "checking/check_stream.h"
#include "checking/finish_check.h"
#include "checking/result_file.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::startup;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

class StartupTest : public testing_support::StandinTest {};

// Start-up as a program's main runs it, on this command line.
void startWith(std::vector<std::string> words) {
  standin::CommandLine commandLine(std::move(words));
  startup(commandLine.argc(), commandLine.argv());
}

std::string usage(const std::string& program) {
  return cp866("Тестирующая программа должна вызываться со следующими параметрами:") + "\r\n" +
         program + " <input file> <output file> <answer file> [<result file>]";
}

struct UsageCase {
  std::vector<std::string> commandLine;
  std::string shownProgram;
};

class StartupUsage : public StartupTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(StartupUsage, WrongParameterCountFailsWithUsage) {
  const auto end = runUntilEnd([this] { startWith(GetParam().commandLine); });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, failureReport(usage(GetParam().shownProgram)));
  EXPECT_TRUE(standin::writtenFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, StartupUsage,
    testing::Values(UsageCase{{"C:\\JUDGE\\CHECK.EXE", "in", "out"}, "CHECK.EXE"},
                    UsageCase{{"check", "in", "out", "ans", "res", "extra"}, "check"},
                    UsageCase{{"/usr/bin/check"}, "/usr/bin/check"}, UsageCase{{"dir\\"}, ""},
                    UsageCase{{}, ""}));

TEST_F(StartupTest, OpensAllThreeStreamsWithTheirRoles) {
  standin::addFile("in", "1");
  standin::addFile("out", "2");
  standin::addFile("ans", "3");
  startWith({"check", "in", "out", "ans"});
  EXPECT_EQ(checking::inputStream.current(), '1');
  EXPECT_EQ(checking::outputStream.current(), '2');
  EXPECT_EQ(checking::answerStream.current(), '3');
  EXPECT_EQ(checking::outputStream.role(), checking::roleOutput);
  EXPECT_EQ(checking::answerStream.role(), checking::roleAnswer);
  EXPECT_TRUE(checking::detail::resultFileName.empty());
}

TEST_F(StartupTest, MissingInputAndAnswerAreNotReportedAtStart) {
  standin::addFile("out", "");
  startWith({"check", "in", "out", "ans"});
  EXPECT_TRUE(checking::inputStream.atEnd());
  EXPECT_TRUE(checking::answerStream.atEnd());
  EXPECT_EQ(standin::consoleTranscript(), "");
}

TEST_F(StartupTest, MissingOutputGoesToTheResultFileNamedBeforeOpening) {
  const auto end = runUntilEnd([] { startWith({"check", "in", "out", "ans", "res"}); });
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.console, "");
  EXPECT_EQ(standin::writtenFiles().at("res"),
            ".Result Number = 2\r\n.Result Description = " + cp866("PE Неверный формат вывода") +
                "\r\n.Check Comments = " + cp866("Отсутствует файл out") + "\r\n");
}

TEST_F(StartupTest, EmptyFourthParameterMeansNoResultFile) {
  const auto end = runUntilEnd([] { startWith({"check", "in", "out", "ans", ""}); });
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.console, testing_support::consoleReport(12, "PE Неверный формат вывода",
                                                        cp866("Отсутствует файл out")));
  EXPECT_TRUE(standin::writtenFiles().empty());
}

TEST_F(StartupTest, SecondStartFailsTheCheck) {
  standin::addFile("out", "");
  startWith({"check", "in", "out", "ans"});
  const auto end = runUntilEnd([] { startWith({"check", "in", "out", "ans"}); });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, failureReport(cp866("Повторный запуск проверки")));
}

// An earlier run's result is emptied once the checked files are open, so
// that an end no handler sees leaves none of it; the run's own verdict is
// then written over the empty file.
TEST_F(StartupTest, EmptiesAnEarlierResultOnceTheFilesAreOpen) {
  standin::addFile("out", "");
  ASSERT_EQ(runUntilEnd([] {
              startWith({"check", "in", "out", "ans", "res"});
              checking::finishCheck(checking::verdictWrongAnswer);
            }).status,
            0);
  ASSERT_NE(standin::writtenFiles().at("res"), "");
  standin::startNewProcess();
  startWith({"check", "in", "out", "ans", "res"});
  EXPECT_EQ(standin::writtenFiles().at("res"), "");
  // Emptied with the output open, the one checked file there.
  EXPECT_EQ(standin::openFilesAtLastWrite(), 1);
}

}  // namespace
