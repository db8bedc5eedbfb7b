// The second example, a checker of a problem setter's own built on the
// library (examples/same-integers), run as its judging systems run it: with
// the library's own protocol, with the ICPC one, and with a protocol of the
// example's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/check_process.h"
#include "tests/support/cp866_text.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using testing_support::cp866;

struct SameIntegersCase {
  const char* name;
  std::optional<std::string> answer;  // none: the file is missing
  std::string output;
  int code;                  // the verdict's code, the exit status without a result file
  std::string description;   // UTF-8
  std::string comment;       // UTF-8
  bool namesAnswer = false;  // the comment ends with the answer file's name in parentheses
};

const std::string endOfFile = "Неожиданный конец файла, ожидалось целое число";

const SameIntegersCase cases[] = {
    {"AcceptedInAnotherOrder", "3\n1 2 3\n", "3 1 2\n", 0, "ok", ""},
    {"AcceptedWithSignsAndHexadecimal", "2 -5 $10", "16\t-5", 0, "ok", ""},
    {"DifferentNumber", "3 1 2 3", "1 2 4", 1, "WA Неверный ответ", "Числа не совпадают"},
    {"RepeatedNumber", "3 1 2 2", "1 2 1", 1, "WA Неверный ответ", "Числа не совпадают"},
    {"MalformedNumber", "3 1 2 3", "1 2 x", 2, "PE Неверный формат вывода",
     "Вместо \"x\" ожидалось целое число"},
    {"TooFewNumbers", "3 1 2 3", "1 2", 2, "PE Неверный формат вывода", endOfFile},
    {"TrailingData", "2 1 2", "1 2 3", 2, "PE Неверный формат вывода",
     "Лишняя информация в выходном файле"},
    {"CountOutOfRangeInTheAnswer", "-1", "", 5, "ОШИБКА", "Недопустимое количество чисел", true},
    {"MissingAnswer", std::nullopt, "1", 5, "ОШИБКА", endOfFile, true},
};

class SameIntegers : public testing::TestWithParam<SameIntegersCase> {
 protected:
  SameIntegers() {
    folder.write("in.txt", "");
    folder.write("out.txt", GetParam().output);
    if (GetParam().answer) folder.write("ans.txt", *GetParam().answer);
    std::filesystem::create_directory(folder.path("feedback"));
  }

  CheckResult run(const std::string& program, std::vector<std::string> parameters,
                  const std::string& standardInput = "/dev/null") const {
    CheckRun given;
    given.executable = e2e::programBinary(program);
    given.programName = program;
    given.parameters = std::move(parameters);
    given.controllingTerminal = false;
    given.standardInput = standardInput;
    return e2e::runCheck(given);
  }

  std::string comment() const {
    const SameIntegersCase& given = GetParam();
    return given.namesAnswer ? given.comment + " (" + folder.path("ans.txt") + ")" : given.comment;
  }

  e2e::TempFolder folder;
};

std::string caseName(const testing::TestParamInfo<SameIntegersCase>& info) {
  return info.param.name;
}

TEST_P(SameIntegers, ReportsOnTheConsoleAndInTheExitStatus) {
  const CheckResult result =
      run("same-integers", {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt")});
  EXPECT_EQ(result.exitStatus, GetParam().code);
  EXPECT_EQ(result.standardError, GetParam().description + " " + comment() + " \r\n");
  EXPECT_EQ(result.standardOutput, "");
}

TEST_P(SameIntegers, WritesTheResultFileUnlessTheCheckFailed) {
  const CheckResult result = run("same-integers", {folder.path("in.txt"), folder.path("out.txt"),
                                                   folder.path("ans.txt"), folder.path("res.txt")});
  if (GetParam().code == 5) {
    EXPECT_EQ(result.exitStatus, 5);
    EXPECT_EQ(folder.read("res.txt"), "<none>");
    return;
  }
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(folder.read("res.txt"),
            ".Result Number = " + std::to_string(GetParam().code) +
                "\r\n.Result Description = " + cp866(GetParam().description) +
                "\r\n.Check Comments = " + cp866(comment()) + "\r\n");
}

TEST_P(SameIntegers, InTheIcpcProtocolExitsAndLeavesTheMessageLine) {
  const CheckResult result =
      run("same-integers-icpc",
          {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")},
          folder.path("out.txt"));
  const std::string line =
      GetParam().description + (comment().empty() ? "" : " " + comment()) + "\n";
  if (GetParam().code == 5) {
    EXPECT_EQ(result.exitStatus, 5);
    EXPECT_EQ(folder.read("feedback/judgeerror.txt"), line);
    EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "<none>");
    return;
  }
  EXPECT_EQ(result.exitStatus, GetParam().code == 0 ? 42 : 43);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), line);
}

// The protocol of the example's own, on checking::core: a word and the
// message line on standard output, the verdict in the exit status.
TEST_P(SameIntegers, InAProtocolOfItsOwnWritesTheWordAndTheMessageLine) {
  const CheckResult result =
      run("same-integers-plain",
          {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt")});
  const int code = GetParam().code;
  const std::string word = code == 0 ? "AC " : code == 5 ? "FAIL " : "WA ";
  EXPECT_EQ(result.exitStatus, code == 0 ? 0 : code == 5 ? 2 : 1);
  EXPECT_EQ(result.standardOutput,
            word + GetParam().description + (comment().empty() ? "" : " " + comment()) + "\n");
  EXPECT_EQ(result.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SameIntegers, testing::ValuesIn(cases), caseName);

}  // namespace
