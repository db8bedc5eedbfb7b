// The built check program, run on real files with a pseudo-terminal as its
// controlling terminal, as a judge at a console meets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/expected_output.h"
#include "tests/support/cp866_text.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using e2e::colour;
using e2e::failure;
using e2e::report;
using e2e::resultFile;
using testing_support::cp866;

using e2e::twoCraters;

const std::string usageTail = " <input file> <output file> <answer file> [<result file>]";

class CheckProgram : public e2e::CheckTest {};

// The contestant's output decides the verdict; the others are the fixture's
// two craters and the jury's count of 2.
struct OutputCase {
  const char* name;
  std::string output;
  int exitStatus;
  int colour;
  std::string description;  // UTF-8
  std::string comment;      // UTF-8
};

class OutputVerdict : public CheckProgram, public testing::WithParamInterface<OutputCase> {};

TEST_P(OutputVerdict, IsShownInItsColourOnTheTerminalAndIsTheExitStatus) {
  const OutputCase& given = GetParam();
  folder.write("out.txt", given.output);
  const CheckResult result = check();
  EXPECT_EQ(result.exitStatus, given.exitStatus);
  EXPECT_EQ(result.terminal, report(given.colour, given.description, given.comment));
  EXPECT_EQ(result.standardError, "");
}

std::string caseName(const testing::TestParamInfo<OutputCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputVerdict,
    testing::Values(OutputCase{"AcceptedIsGreenOk", "2 2 1", 0, 10, "ok", ""},
                    OutputCase{"WrongAnswerIsRedWithItsComment", "2 1 2", 1, 12,
                               "WA Неверный ответ", "Кратеры не вложенные!"},
                    // Light cyan, unlike the light red of other format errors.
                    OutputCase{"StrayCharacterAfterTheAnswerIsCyanFormatError", "2 2 1\n.", 2, 11,
                               "PE Неверный формат вывода", "Лишняя информация в выходном файле"},
                    OutputCase{"ByteTwentySixEndsTheOutput", "2 2 1 \r\n\x1a trailing words", 0, 10,
                               "ok", ""},
                    OutputCase{"EmptyOutputLacksTheCount", "", 2, 12, "PE Неверный формат вывода",
                               "Неожиданный конец файла, ожидалось целое число"}),
    caseName);

struct UsageCase {
  std::vector<std::string> parameters;
  std::string programName;
  std::string shownName;
};

class Usage : public CheckProgram, public testing::WithParamInterface<UsageCase> {};

TEST_P(Usage, WrongParameterCountFailsWithTheUsageAndWritesNoResultFile) {
  CheckRun run;
  run.parameters = GetParam().parameters;
  run.programName = GetParam().programName;
  const CheckResult result = checkWith(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal,
            failure("Тестирующая программа должна вызываться со следующими параметрами:\r\n" +
                    GetParam().shownName + usageTail));
  EXPECT_EQ(folder.read("res.txt"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Counts, Usage,
                         testing::Values(UsageCase{{"a", "b"}, "C:\\JUDGE\\CHECK.EXE", "CHECK.EXE"},
                                         UsageCase{
                                             {"a", "b", "c", "res.txt", "e"}, "check", "check"},
                                         UsageCase{{}, "/opt/judge/check", "/opt/judge/check"}));

TEST_F(CheckProgram, FiveParametersCreateNoResultFileEvenWhereOneWouldGo) {
  CheckRun run;
  run.parameters = {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt"),
                    folder.path("res.txt"), "extra"};
  EXPECT_EQ(checkWith(run).exitStatus, 5);
  EXPECT_EQ(folder.read("res.txt"), "<none>");
}

TEST_F(CheckProgram, MissingOutputWithoutResultFile) {
  std::filesystem::remove(folder.path("out.txt"));
  const CheckResult result = check();
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.terminal,
            report(12, "PE Неверный формат вывода", "Отсутствует файл " + folder.path("out.txt")));
}

TEST_F(CheckProgram, MissingOutputGoesToTheResultFile) {
  std::filesystem::remove(folder.path("out.txt"));
  const CheckResult result = check(folder.path("res.txt"));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.terminal, "");
  EXPECT_EQ(folder.read("res.txt"), resultFile(2, "PE Неверный формат вывода",
                                               "Отсутствует файл " + folder.path("out.txt")));
}

TEST_F(CheckProgram, EmptyFourthParameterMeansTheConsole) {
  CheckRun run;
  run.parameters = {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt"), ""};
  const CheckResult withEmpty = checkWith(run);
  EXPECT_EQ(withEmpty.exitStatus, 0);
  EXPECT_EQ(withEmpty.terminal, report(10, "ok", ""));
}

TEST_F(CheckProgram, ResultFileHoldsCp866LinesEndedByCrLf) {
  folder.write("ans.txt", "3");
  const CheckResult result = check(folder.path("res.txt"));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.terminal, "");
  EXPECT_EQ(folder.read("res.txt"), resultFile(1, "WA Неверный ответ", "Неверное число кратеров"));
}

TEST_F(CheckProgram, ResultFileIsTruncatedBeforeWriting) {
  folder.write("res.txt", std::string(5000, '#'));
  check(folder.path("res.txt"));
  EXPECT_EQ(folder.read("res.txt"), resultFile(0, "ok", ""));
}

// An earlier test's verdict left in place would read as this test's.
TEST_F(CheckProgram, FailureOfTheCheckEmptiesAnEarlierResultFile) {
  folder.write("res.txt", "old");
  std::filesystem::remove(folder.path("in.txt"));
  const CheckResult result = check(folder.path("res.txt"));
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal, failure("Неожиданный конец файла, ожидалось целое число (" +
                                     folder.path("in.txt") + ")"));
  EXPECT_EQ(folder.read("res.txt"), "");
}

class UnwritableResult : public CheckProgram, public testing::WithParamInterface<std::string> {};

TEST_P(UnwritableResult, TurnsTheVerdictIntoAFailureOfTheCheck) {
  const std::string name =
      GetParam() == "missing folder" ? folder.path("no/such/res.txt") : GetParam();
  const CheckResult result = check(name);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal, failure("Невозможно создать файл с результатом проверки " + name));
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableResult, testing::Values("missing folder", "/dev/full"));

// ENOTDIR: a path through a plain file leads to no file either.
TEST_F(CheckProgram, PathThroughAPlainFileIsAMissingFile) {
  const std::string throughFile = folder.path("in.txt") + "/out.txt";
  CheckRun run;
  run.parameters = {folder.path("in.txt"), throughFile, folder.path("ans.txt")};
  const CheckResult result = checkWith(run);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.terminal,
            report(12, "PE Неверный формат вывода", "Отсутствует файл " + throughFile));
}

TEST_F(CheckProgram, DirectoryAsOutputIsAMissingFile) {
  std::filesystem::create_directory(folder.path("dir"));
  CheckRun run;
  run.parameters = {folder.path("in.txt"), folder.path("dir"), folder.path("ans.txt")};
  const CheckResult result = checkWith(run);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.terminal,
            report(12, "PE Неверный формат вывода", "Отсутствует файл " + folder.path("dir")));
}

TEST_F(CheckProgram, DirectoryAsInputIsAnEmptyFile) {
  std::filesystem::create_directory(folder.path("dir"));
  CheckRun run;
  run.parameters = {folder.path("dir"), folder.path("out.txt"), folder.path("ans.txt")};
  const CheckResult result = checkWith(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal,
            failure("Неожиданный конец файла, ожидалось целое число (" + folder.path("dir") + ")"));
}

// Reading a process's memory from address 0 fails with an I/O error.
constexpr const char* unreadable = "/proc/self/mem";

TEST_F(CheckProgram, ReadErrorInTheOutputFailsTheCheck) {
  CheckRun run;
  run.parameters = {folder.path("in.txt"), unreadable, folder.path("ans.txt"),
                    folder.path("res.txt")};
  const CheckResult result = checkWith(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal, failure("Ошибка чтения файла"));
  EXPECT_EQ(folder.read("res.txt"), "<none>");
}

TEST_F(CheckProgram, ReadErrorInTheInputNamesTheFile) {
  CheckRun run;
  run.parameters = {unreadable, folder.path("out.txt"), folder.path("ans.txt")};
  const CheckResult result = checkWith(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal, failure(std::string("Ошибка чтения файла (") + unreadable + ")"));
}

TEST_F(CheckProgram, ReadOnlyFilesAreCheckedNormallyByAnOrdinaryUser) {
  for (const char* name : {"in.txt", "out.txt", "ans.txt"}) {
    ::chmod(folder.path(name).c_str(), 0444);
  }
  CheckRun run;
  run.unprivileged = true;
  run.executable = folder.copyOfProgram();
  const CheckResult result = check("", run);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.terminal, report(10, "ok", ""));
}

struct UnreadableCase {
  const char* unreadable;  // mode 000, so that an ordinary user may not open it
  const char* absent;      // removed, or "" when all others are there
  int exitStatus;
  bool checkFailed;
  std::string comment;  // with the folder's path before every name in braces
};

class Unreadable : public CheckProgram, public testing::WithParamInterface<UnreadableCase> {};

// A file that is there but may not be read is the checker's environment's
// fault in every role; the files are opened input, output, answer, so the
// first of them that fails decides.
TEST_P(Unreadable, FileThatCannotBeOpenedFailsTheCheckInOpeningOrder) {
  const UnreadableCase& given = GetParam();
  ::chmod(folder.path(given.unreadable).c_str(), 0);
  if (given.absent[0] != '\0') std::filesystem::remove(folder.path(given.absent));
  CheckRun run;
  run.unprivileged = true;
  run.executable = folder.copyOfProgram();
  const CheckResult result = check("", run);
  if (::geteuid() != 0 && result.exitStatus == 0) GTEST_SKIP() << "permission bits do not bind";
  EXPECT_EQ(result.exitStatus, given.exitStatus);
  const std::string comment = e2e::inFolder(folder, given.comment);
  EXPECT_EQ(result.terminal, given.checkFailed ? failure(comment)
                                               : report(12, "PE Неверный формат вывода", comment));
}

INSTANTIATE_TEST_SUITE_P(
    Roles, Unreadable,
    testing::Values(UnreadableCase{"in.txt", "", 5, true, "Ошибка открытия файла {in.txt}"},
                    UnreadableCase{"out.txt", "", 5, true, "Ошибка открытия файла {out.txt}"},
                    UnreadableCase{"ans.txt", "", 5, true, "Ошибка открытия файла {ans.txt}"},
                    UnreadableCase{"in.txt", "out.txt", 5, true, "Ошибка открытия файла {in.txt}"},
                    UnreadableCase{"ans.txt", "out.txt", 2, false, "Отсутствует файл {out.txt}"}));

TEST_F(CheckProgram, WithoutControllingTerminalTheReportGoesToStandardError) {
  folder.write("out.txt", "1 1");
  CheckRun run;
  run.controllingTerminal = false;
  const CheckResult result = check("", run);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.terminal, "");
  // Not a terminal: neither colour nor bell.
  EXPECT_EQ(result.standardError, "WA Неверный ответ Неверное число кратеров \r\n");
}

TEST_F(CheckProgram, ReportToAPipeNobodyReadsKeepsTheExitStatus) {
  folder.write("out.txt", "2 1 2");
  CheckRun run;
  run.controllingTerminal = false;
  run.brokenStandardError = true;
  EXPECT_EQ(check("", run).exitStatus, 1);
}

TEST_F(CheckProgram, FailureWithoutTerminalRingsNoBell) {
  std::filesystem::remove(folder.path("ans.txt"));
  CheckRun run;
  run.controllingTerminal = false;
  const CheckResult result = check("", run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError, "ОШИБКА Неожиданный конец файла, ожидалось целое число (" +
                                      folder.path("ans.txt") + ") \r\n");
}

class NoColour : public CheckProgram, public testing::WithParamInterface<std::string> {};

TEST_P(NoColour, LeavesPlainTextOnTheTerminal) {
  CheckRun run;
  run.environment = {GetParam(), "LANG=C.UTF-8"};
  EXPECT_EQ(check("", run).terminal, "ok  \r\n");
}

INSTANTIATE_TEST_SUITE_P(Settings, NoColour, testing::Values("NO_COLOR=1", "TERM=dumb"));

TEST_F(CheckProgram, EmptyNoColorKeepsColour) {
  CheckRun run;
  run.environment = {"NO_COLOR=", "TERM=xterm"};
  EXPECT_EQ(check("", run).terminal, report(10, "ok", ""));
}

TEST_F(CheckProgram, Cp866TerminalGetsCp866Bytes) {
  folder.write("out.txt", "2 1 2");
  CheckRun run;
  run.environment = {"TERM=xterm", "LC_ALL=ru_RU.CP866"};
  EXPECT_EQ(check("", run).terminal, colour(12) + cp866("WA Неверный ответ") + colour(7) + " " +
                                         cp866("Кратеры не вложенные!") + " \r\n");
}

TEST_F(CheckProgram, HostileTokenCannotDriveTheTerminal) {
  folder.write("out.txt", "2 2 \x1b]0;owned\x07\x1b[2J\x08\x7f");
  const CheckResult result = check();
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.terminal, report(12, "PE Неверный формат вывода",
                                    "Вместо \"←]0;owned•←[2J◘⌂\" ожидалось целое число"));
}

TEST_F(CheckProgram, HostileTokenIsKeptAsItIsInTheResultFile) {
  folder.write("out.txt", "2 2 \x1b[2J");
  check(folder.path("res.txt"));
  EXPECT_EQ(folder.read("res.txt"),
            ".Result Number = 2\r\n.Result Description = " + cp866("PE Неверный формат вывода") +
                "\r\n.Check Comments = " + cp866("Вместо") + " \"\x1b[2J\" " +
                cp866("ожидалось целое число") + "\r\n");
}

TEST_F(CheckProgram, CyrillicNameIsShownAsTypedAndStoredAsCp866) {
  const std::string missing = folder.path("вывод.txt");
  CheckRun run;
  run.parameters = {folder.path("in.txt"), missing, folder.path("ans.txt")};
  EXPECT_EQ(checkWith(run).terminal,
            report(12, "PE Неверный формат вывода", "Отсутствует файл " + missing));
  run.parameters.push_back(folder.path("итог.txt"));
  EXPECT_EQ(checkWith(run).exitStatus, 0);
  EXPECT_EQ(folder.read("итог.txt"),
            resultFile(2, "PE Неверный формат вывода", "Отсутствует файл " + missing));
}

TEST_F(CheckProgram, ClosedStandardDescriptorsNeverReceiveTheReportInAFile) {
  folder.write("ans.txt", "3");
  CheckRun run;
  run.controllingTerminal = false;
  run.closedDescriptors = {0, 1, 2};
  const CheckResult result = check(folder.path("res.txt"), run);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(folder.read("res.txt"), resultFile(1, "WA Неверный ответ", "Неверное число кратеров"));
  EXPECT_EQ(folder.read("in.txt"), twoCraters);
  EXPECT_EQ(folder.read("out.txt"), "2 2 1\n");
  EXPECT_EQ(folder.read("ans.txt"), "3");
}

// With no terminal and no result file the report is meant for standard
// error: closed, it must go nowhere, least of all into a checked file that
// took its number.
TEST_F(CheckProgram, ClosedStandardErrorLeavesTheCheckedFilesAsTheyAre) {
  folder.write("out.txt", "2 1 2");
  CheckRun run;
  run.controllingTerminal = false;
  run.closedDescriptors = {1, 2};
  EXPECT_EQ(check("", run).exitStatus, 1);
  EXPECT_EQ(folder.read("in.txt"), twoCraters);
  EXPECT_EQ(folder.read("out.txt"), "2 1 2");
  EXPECT_EQ(folder.read("ans.txt"), "2\n");
}

// The ICPC protocol reads the output from standard input. Closed at the
// start, its number would go to the input file, whose bytes would then be
// judged as the contestant's output.
TEST_F(CheckProgram, ClosedStandardInputIsNoOutputToJudge) {
  CheckRun run;
  run.executable = run.programName = e2e::programBinary("check-icpc");
  run.controllingTerminal = false;
  run.closedDescriptors = {0};
  run.parameters = {folder.path("in.txt"), folder.path("ans.txt"), folder.path("")};
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, 5);
  // Said once: in judgeerror.txt, which every ICPC judge reads.
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(folder.read("judgemessage.txt"), "<none>");
  EXPECT_EQ(folder.read("judgeerror.txt"), "ОШИБКА Ошибка открытия файла stdin\n");
}

TEST_F(CheckProgram, ClosedStandardDescriptorsStillGiveTheReportOnTheTerminal) {
  folder.write("out.txt", "2 1 2");
  CheckRun run;
  run.closedDescriptors = {0, 1, 2};
  const CheckResult result = check("", run);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.terminal, report(12, "WA Неверный ответ", "Кратеры не вложенные!"));
  EXPECT_EQ(folder.read("out.txt"), "2 1 2");
}

}  // namespace
