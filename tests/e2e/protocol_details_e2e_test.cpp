// What only one judging system's protocol has: standard input as a pipe and
// the feedback folder for ICPC, the characters CMS refuses, ejudge's info
// file, DMOJ's strict UTF-8, and each program's usage line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "checking/cp866.h"
#include "tests/e2e/check_process.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using e2e::programBinary;

const std::string twoCraters = "2\n0 0 5\n1 1 1\n";
const std::string usageIntroduction =
    "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами: ";

class ProtocolProgram : public testing::Test {
 protected:
  void SetUp() override {
    folder.write("in.txt", twoCraters);
    folder.write("out.txt", "2 2 1\n");
    folder.write("ans.txt", "2\n");
    std::filesystem::create_directory(folder.path("feedback"));
  }
  CheckResult run(const std::string& program, const std::vector<std::string>& parameters,
                  CheckRun given = {}) const {
    given.executable =
        given.unprivileged ? folder.copyOfProgram(programBinary(program)) : programBinary(program);
    given.programName = program;
    given.parameters = parameters;
    given.controllingTerminal = false;
    const CheckResult result = e2e::runCheck(given);
    EXPECT_EQ(result.terminal, "") << "no protocol program writes to the terminal";
    return result;
  }
  CheckResult icpc(CheckRun given = {}, const std::string& feedback = "feedback") const {
    return run("check-icpc", {folder.path("in.txt"), folder.path("ans.txt"), folder.path(feedback)},
               given);
  }
  static CheckRun piped(const std::string& bytes, std::size_t chunk) {
    CheckRun given;
    given.pipedInput = bytes;
    given.inputChunk = chunk;
    return given;
  }

  e2e::TempFolder folder;
};

TEST_F(ProtocolProgram, IcpcReadsAPipeFedInSmallChunks) {
  const CheckResult accepted = icpc(piped("2 \r\n  2\t\t1  \n\n", 3));
  EXPECT_EQ(accepted.exitStatus, 42);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "ok\n");
  const CheckResult wrong = icpc(piped("2 1" + std::string(5000, ' ') + "2\n", 7));
  EXPECT_EQ(wrong.exitStatus, 43);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "WA Неверный ответ Кратеры не вложенные!\n");
}

TEST_F(ProtocolProgram, IcpcStopsReadingAPipeOnceTheVerdictIsKnown) {
  const CheckResult result = icpc(piped("3 " + std::string(1 << 20, '1'), 4096));
  EXPECT_EQ(result.exitStatus, 43);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"),
            "WA Неверный ответ Неверное число кратеров\n");
}

// An output of megabytes through a pipe, read in larger pieces once the pipe
// could be enlarged, is judged as the same bytes from a file are, wherever
// its last number or trailing data lies against the pieces.
TEST_F(ProtocolProgram, IcpcJudgesALargeOutputThroughAPipeAsFromAFile) {
  const std::string blanks = std::string(3 << 20, ' ') + "\r\n\t";
  const std::vector<std::pair<std::string, int>> outputs = {
      {"2 2 1" + blanks, 42},
      {"2 2" + blanks + "1" + blanks, 42},
      {"2 1" + blanks + "2\n", 43},
      {"2 2 1" + blanks + "x", 43},
  };
  for (const auto& [output, exitStatus] : outputs) {
    folder.write("big.txt", output);
    CheckRun fromFile;
    fromFile.standardInput = folder.path("big.txt");
    const CheckResult filed = icpc(fromFile);
    const std::string filedMessage = folder.read("feedback/judgemessage.txt");
    std::filesystem::remove(folder.path("feedback/judgemessage.txt"));
    const CheckResult piped = icpc(ProtocolProgram::piped(output, 256 * 1024));
    EXPECT_EQ(filed.exitStatus, exitStatus) << output.size();
    EXPECT_EQ(piped.exitStatus, filed.exitStatus) << output.size();
    EXPECT_EQ(folder.read("feedback/judgemessage.txt"), filedMessage) << output.size();
  }
}

TEST_F(ProtocolProgram, IcpcTakesTheFeedbackFolderWithOrWithoutATrailingSlash) {
  CheckRun given;
  given.standardInput = folder.path("out.txt");
  for (const std::string feedback : {"feedback", "feedback/"}) {
    std::filesystem::remove(folder.path("feedback/judgemessage.txt"));
    EXPECT_EQ(icpc(given, feedback).exitStatus, 42) << feedback;
    EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "ok\n") << feedback;
  }
}

TEST_F(ProtocolProgram, IcpcFeedbackFolderThatDoesNotExistFailsTheCheck) {
  CheckRun given;
  given.standardInput = folder.path("out.txt");
  const CheckResult result = icpc(given, "absent");
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError, "ОШИБКА Невозможно создать файл с результатом проверки " +
                                      folder.path("absent") + "/judgemessage.txt\n");
}

TEST_F(ProtocolProgram, IcpcReadOnlyFeedbackFolderFailsTheCheckForAnOrdinaryUser) {
  ::chmod(folder.path("feedback").c_str(), 0555);
  CheckRun given;
  given.standardInput = folder.path("out.txt");
  given.unprivileged = true;
  const CheckResult result = icpc(given);
  if (::geteuid() != 0 && result.exitStatus == 42) GTEST_SKIP() << "permission bits do not bind";
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError, "ОШИБКА Невозможно создать файл с результатом проверки " +
                                      folder.path("feedback") + "/judgemessage.txt\n");
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "<none>");
}

struct UsageCase {
  std::string program;
  std::vector<std::string> parameters;
  std::string usage;  // what follows the program's name
  int exitStatus;
};

class ProtocolUsage : public ProtocolProgram, public testing::WithParamInterface<UsageCase> {};

// The usage text's own line break becomes a blank: a message line stays one
// line.
TEST_P(ProtocolUsage, WrongParameterCountFailsWithTheProgramsUsageLine) {
  const UsageCase& given = GetParam();
  const CheckResult result = run(given.program, given.parameters);
  EXPECT_EQ(result.exitStatus, given.exitStatus);
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(result.standardError, usageIntroduction + given.program + given.usage + "\n");
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "<none>");
}

const std::string icpcUsage = " <input file> <answer file> <feedback dir>";
const std::string cmsUsage = " <input file> <correct output> <contestant output>";
const std::string ejudgeUsage = " <input file> <output file> <answer file> [<info file>]";
const std::string dmojUsage = " <input file> <output file> <answer file>";
const std::string pictureUsage = " <input file> <output file> <answer file> <picture file>";

INSTANTIATE_TEST_SUITE_P(
    Programs, ProtocolUsage,
    testing::Values(
        UsageCase{"check-icpc", {"in", "ans"}, icpcUsage, 5},
        UsageCase{"check-cms", {"in", "ans"}, cmsUsage, 5},
        UsageCase{"check-cms", {"in", "ans", "out", "extra"}, cmsUsage, 5},
        UsageCase{"check-ejudge", {"in", "out"}, ejudgeUsage, 6},
        UsageCase{"check-ejudge", {"in", "out", "ans", "info", "extra"}, ejudgeUsage, 6},
        UsageCase{"check-dmoj", {"in", "out"}, dmojUsage, 5},
        UsageCase{"check-dmoj", {"in", "out", "ans", "extra"}, dmojUsage, 5},
        UsageCase{"check-picture", {"in", "out", "ans"}, pictureUsage, 5},
        UsageCase{"check-picture", {"in", "out", "ans", "svg", "extra"}, pictureUsage, 5}));

// The package format's validator flags, which check-icpc takes none of, are
// a failure of the check like any other once the feedback folder is named:
// in judgeerror.txt, with an earlier judgemessage.txt emptied, and on
// standard error only when the folder cannot take the file. (The program's
// name is as the judge typed it, a path under valgrind.)
TEST_F(ProtocolProgram, IcpcRefusesValidatorFlagsInJudgeErrorTxt) {
  const std::string refusal = icpcUsage + " (флаги проверки не принимаются)\n";
  folder.write("feedback/judgemessage.txt", "ok\n");
  const CheckResult named = run("check-icpc", {folder.path("in.txt"), folder.path("ans.txt"),
                                               folder.path("feedback"), "case_sensitive"});
  EXPECT_EQ(named.exitStatus, 5);
  EXPECT_EQ(named.standardError, "");
  const std::string judgeError = folder.read("feedback/judgeerror.txt");
  EXPECT_TRUE(judgeError.starts_with(usageIntroduction)) << judgeError;
  EXPECT_TRUE(judgeError.ends_with("check-icpc" + refusal)) << judgeError;
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "");
  const CheckResult absent = run("check-icpc", {folder.path("in.txt"), folder.path("ans.txt"),
                                                folder.path("absent"), "case_sensitive"});
  EXPECT_EQ(absent.exitStatus, 5);
  EXPECT_EQ(absent.standardError, judgeError);
}

TEST_F(ProtocolProgram, CmsShowsEveryCharacterItRefusesAsAQuestionMark) {
  // Controls, DEL, and CP866 letters that land in U+0080..U+00BF (¶, °, the
  // no-break space) would make CMS reject the whole message.
  folder.write("out.txt", "2 2 \x1b[2J\x01\x14\xf8\x7f\xff");
  const CheckResult result =
      run("check-cms", {folder.path("in.txt"), folder.path("ans.txt"), folder.path("out.txt")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardOutput, "0.0\n");
  EXPECT_EQ(result.standardError,
            "translate:wrong\nADMIN_MESSAGE: PE Неверный формат вывода Вместо \"←[2J☺??⌂?\" "
            "ожидалось целое число\n");
}

TEST_F(ProtocolProgram, CmsTakesTheCorrectOutputBeforeTheContestants) {
  folder.write("ans.txt", "3");
  const CheckResult result =
      run("check-cms", {folder.path("in.txt"), folder.path("ans.txt"), folder.path("out.txt")});
  EXPECT_EQ(result.standardOutput, "0.0\n");
  EXPECT_EQ(result.standardError,
            "translate:wrong\nADMIN_MESSAGE: WA Неверный ответ Неверное число кратеров\n");
}

// Held on /dev/null, a closed standard output would take the score and let
// the verdict pass as delivered.
TEST_F(ProtocolProgram, CmsWithoutStandardOutputFailsTheCheck) {
  CheckRun given;
  given.closedDescriptors = {1};
  const CheckResult result = run(
      "check-cms", {folder.path("in.txt"), folder.path("ans.txt"), folder.path("out.txt")}, given);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError, "ОШИБКА Невозможно создать файл с результатом проверки stdout\n");
}

TEST_F(ProtocolProgram, EjudgeInfoFileIsNeitherReadNorWritten) {
  const std::vector<std::string> files = {folder.path("in.txt"), folder.path("out.txt"),
                                          folder.path("ans.txt")};
  folder.write("info.txt", "ejudge's own\n", 0444);
  std::vector<std::string> withInfo = files;
  withInfo.push_back(folder.path("info.txt"));
  std::vector<std::string> withAbsentInfo = files;
  withAbsentInfo.push_back(folder.path("absent-info.txt"));
  for (const auto& parameters : {files, withInfo, withAbsentInfo}) {
    const CheckResult result = run("check-ejudge", parameters);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "ok\n");
  }
  EXPECT_EQ(folder.read("info.txt"), "ejudge's own\n");
  EXPECT_EQ(folder.read("absent-info.txt"), "<none>");
}

bool isUtf8(std::string_view text) {
  while (!text.empty()) {
    const checking::detail::text::Utf8Step step = checking::detail::text::decodeUtf8(text);
    if (step.length == 0) return false;
    text.remove_prefix(step.length);
  }
  return true;
}

TEST_F(ProtocolProgram, DmojFeedbackIsUtf8WhateverBytesTheNamesHold) {
  const std::string missing = folder.path("\xff\xfe\x80.txt");
  const CheckResult result =
      run("check-dmoj", {folder.path("in.txt"), missing, folder.path("ans.txt")});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_TRUE(isUtf8(result.standardOutput)) << result.standardOutput;
  // A name that is not UTF-8 is taken as CP866 bytes.
  EXPECT_EQ(result.standardOutput,
            "PE Неверный формат вывода Отсутствует файл " + folder.path("\u00a0■А.txt"));
}

TEST_F(ProtocolProgram, LineBreaksInANameStayInsideTheMessageLine) {
  const std::string missing = folder.path("a\r\nb");
  const CheckResult result =
      run("check-dmoj", {folder.path("in.txt"), missing, folder.path("ans.txt")});
  EXPECT_EQ(result.standardOutput,
            "PE Неверный формат вывода Отсутствует файл " + folder.path("a♪◙b"));
}

}  // namespace
