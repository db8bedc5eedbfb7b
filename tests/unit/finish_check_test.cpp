#include "checking/finish_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "checking/check_files.h"
#include "checking/result_file.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::finishCheck;
using checking::outputStream;
using checking::ResultCode;
using checking::roleOutput;
using testing_support::consoleReport;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

constexpr const char* resultPath = "result.txt";

class FinishCheckTest : public testing_support::StandinTest {
 protected:
  void openOutput(const std::string& bytes) {
    standin::addFile("out.txt", bytes);
    outputStream.open("out.txt", roleOutput);
  }
  void nameResultFile() {
    checking::detail::resultFileName.path = resultPath;
    checking::detail::resultFileName.text = checking::BoundedText(std::string_view(resultPath));
  }
  std::string resultFile() const {
    const auto& files = standin::writtenFiles();
    const auto file = files.find(resultPath);
    return file == files.end() ? "<none>" : file->second;
  }
};

struct CodeCase {
  ResultCode code;
  int colour;
  const char* description;
  bool keepsComment;  // false where the caller's comment is replaced
  int statusWithoutFile;
};

const CodeCase codeCases[] = {
    {0, 10, "ok", true, 0},
    {1, 12, "WA Неверный ответ", true, 1},
    {2, 12, "PE Неверный формат вывода", true, 2},
    {3, 12, "ОШИБКА", false, 5},
    {4, 12, "ОШИБКА", false, 5},
    {5, 12, "ОШИБКА", true, 5},
    {6, 14, "PC Частично верный ответ", true, 6},
    {7, 14, "PC1 Частично верный ответ", true, 7},
    {127, 14, "PC121 Частично верный ответ", true, 127},
    {-1, 14, "PC-7 Частично верный ответ", true, 255},
    {-128, 14, "PC-134 Частично верный ответ", true, 128},
};

class FinishCheckCodes : public FinishCheckTest, public testing::WithParamInterface<CodeCase> {};

std::string shownComment(const CodeCase& c) {
  return c.keepsComment ? cp866("комментарий") : cp866("Неверный код результата проверки");
}

TEST_P(FinishCheckCodes, ConsoleShowsDescriptionInColourThenComment) {
  const CodeCase& c = GetParam();
  openOutput(" \r\n");
  const auto end = runUntilEnd([&] { finishCheck(c.code, cp866("комментарий")); });
  EXPECT_EQ(end.status, c.statusWithoutFile);
  EXPECT_EQ(end.console, consoleReport(c.colour, c.description, shownComment(c)));
}

TEST_P(FinishCheckCodes, ResultFileHoldsThreeLinesUnlessTheCheckFailed) {
  const CodeCase& c = GetParam();
  openOutput("");
  nameResultFile();
  const auto end = runUntilEnd([&] { finishCheck(c.code, cp866("комментарий")); });
  if (c.statusWithoutFile == 5) {
    EXPECT_EQ(end.status, 5);
    EXPECT_EQ(resultFile(), "<none>");
    EXPECT_EQ(end.console, failureReport(shownComment(c)));
    return;
  }
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.console, "");
  EXPECT_EQ(resultFile(), ".Result Number = " + std::to_string(c.code) +
                              "\r\n.Result Description = " + cp866(c.description) +
                              "\r\n.Check Comments = " + shownComment(c) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(EveryCode, FinishCheckCodes, testing::ValuesIn(codeCases));

// Codes an 8-bit code would wrap into another verdict: verdictPartial + 250
// into 0.
class FinishCheckCodesOutOfRange : public FinishCheckTest,
                                   public testing::WithParamInterface<int> {};

TEST_P(FinishCheckCodesOutOfRange, FailTheCheckNamingTheCode) {
  openOutput("");
  nameResultFile();
  const auto end = runUntilEnd([] { finishCheck(GetParam(), cp866("комментарий")); });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, failureReport(cp866("Код результата вне диапазона -128..127: ") +
                                       std::to_string(GetParam())));
  EXPECT_EQ(resultFile(), "<none>");
}

INSTANTIATE_TEST_SUITE_P(WouldWrap, FinishCheckCodesOutOfRange,
                         testing::Values(128, -129, checking::verdictPartial + 250,
                                         std::numeric_limits<int>::min()));

TEST_F(FinishCheckTest, RequireFailsTheCheckWithTheSettersText) {
  openOutput("");
  checking::require(true, cp866("не показано"));
  const auto end = runUntilEnd([] { checking::require(false, cp866("Нарушено условие")); });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, failureReport(cp866("Нарушено условие")));
}

TEST_F(FinishCheckTest, AcceptedWithTrailingDataBecomesCyanFormatError) {
  openOutput("  \t\r\n x");
  const auto end = runUntilEnd([] { finishCheck(0, cp866("прежний")); });
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.console, consoleReport(11, "PE Неверный формат вывода",
                                       cp866("Лишняя информация в выходном файле")));
}

TEST_F(FinishCheckTest, TrailingDataIsNumberTwoInResultFile) {
  openOutput("1");
  nameResultFile();
  const auto end = runUntilEnd([] { finishCheck(0, ""); });
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(resultFile(),
            ".Result Number = 2\r\n.Result Description = " + cp866("PE Неверный формат вывода") +
                "\r\n.Check Comments = " + cp866("Лишняя информация в выходном файле") + "\r\n");
}

TEST_F(FinishCheckTest, ByteTwentySixEndsTheOutputBeforeTrailingData) {
  openOutput(" \n\x1a garbage");
  const auto end = runUntilEnd([] { finishCheck(0, ""); });
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.console, "<10>ok<7>  \r\n");
}

TEST_F(FinishCheckTest, ReadErrorInTrailingTestFailsBeforeAnythingIsShown) {
  standin::planFault({standin::Fault::read, "out.txt", 3});
  openOutput("   \n\n\n");
  nameResultFile();
  const auto end = runUntilEnd([] { finishCheck(0, ""); });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, failureReport(cp866("Ошибка чтения файла")));
  EXPECT_EQ(resultFile(), "<none>");
}

TEST_F(FinishCheckTest, StreamsAreClosedAfterAVerdict) {
  openOutput("");
  ASSERT_EQ(standin::openFileCount(), 1);
  runUntilEnd([] { finishCheck(1, ""); });
  EXPECT_EQ(standin::openFileCount(), 0);
}

// The verdict is decided before anything is written: the checked files are
// closed first, and their descriptors are free for the written file.
TEST_F(FinishCheckTest, CheckedFilesAreClosedBeforeTheResultIsWritten) {
  openOutput("");
  nameResultFile();
  runUntilEnd([] { finishCheck(1, ""); });
  EXPECT_EQ(standin::openFilesAtLastWrite(), 0);
  EXPECT_EQ(resultFile().substr(0, 20), ".Result Number = 1\r\n");
}

TEST_F(FinishCheckTest, FailedCheckEmptiesAnEarlierResult) {
  openOutput("");
  nameResultFile();
  ASSERT_EQ(runUntilEnd([] { finishCheck(0, ""); }).status, 0);
  ASSERT_NE(resultFile(), "");
  openOutput("");
  EXPECT_EQ(runUntilEnd([] { finishCheck(checking::verdictCheckFailed, "x"); }).status, 5);
  EXPECT_EQ(resultFile(), "");
  EXPECT_EQ(standin::openFilesAtLastWrite(), 0);
}

// A result name that is the output, opened as a checked file, is neither
// written nor emptied, whatever the verdict.
TEST_F(FinishCheckTest, ResultNamedAsTheOpenedOutputIsNeverWritten) {
  for (const ResultCode code : {ResultCode{0}, checking::verdictCheckFailed}) {
    standin::reset();
    openOutput("");
    checking::detail::resultFileName.path = "out.txt";
    checking::detail::resultFileName.text = checking::BoundedText("out.txt");
    runUntilEnd([code] { finishCheck(code, ""); });
    EXPECT_EQ(standin::writtenFiles().count("out.txt"), 0u) << code;
  }
}

struct ResultFileFault {
  standin::Fault fault;
  std::size_t offset;
  const char* leftOnDisk;
};

class FinishCheckResultFaults : public FinishCheckTest,
                                public testing::WithParamInterface<ResultFileFault> {};

TEST_P(FinishCheckResultFaults, TurnTheVerdictIntoAFailure) {
  const ResultFileFault& c = GetParam();
  standin::planFault({c.fault, resultPath, c.offset});
  openOutput("");
  nameResultFile();
  const auto end = runUntilEnd([] { finishCheck(1, cp866("Неверное число кратеров")); });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console,
            failureReport(cp866("Невозможно создать файл с результатом проверки result.txt")));
  EXPECT_EQ(resultFile().substr(0, 20), c.leftOnDisk);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FinishCheckResultFaults,
                         testing::Values(ResultFileFault{standin::Fault::resultCreate, 0, "<none>"},
                                         ResultFileFault{standin::Fault::resultWrite, 0, ""},
                                         ResultFileFault{standin::Fault::resultClose, 0, ""}));

TEST_F(FinishCheckTest, ConsoleLineKeepsItsFirst255Characters) {
  for (const std::size_t length : {251u, 252u, 253u, 255u}) {
    standin::reset();
    openOutput("");
    const std::string comment(length, 'c');
    const auto end = runUntilEnd([&] { finishCheck(1, comment); });
    const std::string line = (" " + comment + " \r\n").substr(0, 255);
    EXPECT_EQ(end.console, "<12>" + cp866("WA Неверный ответ") + "<7>" + line) << length;
  }
}

TEST_F(FinishCheckTest, CommentIsBoundedTo255Characters) {
  openOutput("");
  nameResultFile();
  runUntilEnd([] { finishCheck(2, std::string(300, 'x')); });
  EXPECT_NE(resultFile().find(".Check Comments = " + std::string(255, 'x') + "\r\n"),
            std::string::npos);
  EXPECT_EQ(resultFile().find(std::string(256, 'x')), std::string::npos);
}

// A score in the classic protocol is partial credit numbered
// round(score × 100): both ends, a tie rounded away from zero, and a fraction
// just under it rounded down.
struct ScoreCase {
  double score;
  const char* description;
  int status;
};

const ScoreCase scoreCases[] = {
    {0.0, "PC Частично верный ответ", 6},     {-0.0, "PC Частично верный ответ", 6},
    {0.004, "PC Частично верный ответ", 6},   {0.125, "PC13 Частично верный ответ", 19},
    {0.5, "PC50 Частично верный ответ", 56},  {0.994, "PC99 Частично верный ответ", 105},
    {1.0, "PC100 Частично верный ответ", 106}};

class FinishWithScore : public FinishCheckTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(FinishWithScore, IsNumberedPartialCredit) {
  const ScoreCase& c = GetParam();
  openOutput(" \r\n");
  const auto end = runUntilEnd([&] { checking::finishWithScore(c.score, cp866("балл")); });
  EXPECT_EQ(end.status, c.status) << c.score;
  EXPECT_EQ(end.console, consoleReport(14, c.description, cp866("балл"))) << c.score;
}

INSTANTIATE_TEST_SUITE_P(BothEndsAndRounding, FinishWithScore, testing::ValuesIn(scoreCases));

struct BadScoreCase {
  void (*finish)(double, checking::TextArgument);
  double score;
  const char* message;
};

const BadScoreCase badScoreCases[] = {
    {checking::finishWithScore, -0.001, "Балл вне отрезка [0, 1]"},
    {checking::finishWithScore, 1.0000001, "Балл вне отрезка [0, 1]"},
    {checking::finishWithScore, std::nan(""), "Балл вне отрезка [0, 1]"},
    {checking::finishWithScore, std::numeric_limits<double>::infinity(), "Балл вне отрезка [0, 1]"},
    {checking::finishWithAbsoluteScore, -1.0, "Абсолютный балл не конечен или отрицателен"},
    {checking::finishWithAbsoluteScore, std::numeric_limits<double>::infinity(),
     "Абсолютный балл не конечен или отрицателен"},
    {checking::finishWithAbsoluteScore, std::nan(""), "Абсолютный балл не конечен или отрицателен"},
    // A valid absolute score, which the classic protocol has no place for.
    {checking::finishWithAbsoluteScore, 7.0, "Абсолютный балл передаётся только протоколом ICPC"},
};

class FinishWithBadScore : public FinishCheckTest,
                           public testing::WithParamInterface<BadScoreCase> {};

TEST_P(FinishWithBadScore, FailsTheCheckAsTheSettersMistake) {
  const BadScoreCase& c = GetParam();
  openOutput("1\n");
  nameResultFile();
  const auto end = runUntilEnd([&] { c.finish(c.score, cp866("балл")); });
  EXPECT_EQ(end.status, 5) << c.score;
  EXPECT_EQ(end.console, failureReport(cp866(c.message))) << c.score;
  EXPECT_EQ(resultFile(), "<none>") << c.score;
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, FinishWithBadScore, testing::ValuesIn(badScoreCases));

TEST_F(FinishCheckTest, FullScoreWithTrailingDataIsAFormatError) {
  openOutput("1\n2\n");
  const auto end = runUntilEnd([] { checking::finishWithScore(1.0); });
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.console, consoleReport(11, "PE Неверный формат вывода",
                                       cp866("Лишняя информация в выходном файле")));
}

TEST_F(FinishCheckTest, LowerScoreIgnoresTrailingDataAsAWrongAnswerDoes) {
  openOutput("1\n2\n");
  const auto end = runUntilEnd([] { checking::finishWithScore(0.5); });
  EXPECT_EQ(end.status, 56);
}

}  // namespace
