// The second example, a checker of a problem setter's own built on the
// library (examples/same-integers), run as its judging systems run it: with
// the library's own protocol, with the ICPC one, and with a protocol of the
// example's own.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/example_checker.h"

namespace {

const std::string endOfFile = "Неожиданный конец файла, ожидалось целое число";

const e2e::ExampleCase cases[] = {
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

class SameIntegers : public e2e::ExampleChecker {};

TEST_P(SameIntegers, ReportsOnTheConsoleAndInTheExitStatus) {
  expectConsoleReport("same-integers");
}

TEST_P(SameIntegers, WritesTheResultFileUnlessTheCheckFailed) { expectResultFile("same-integers"); }

TEST_P(SameIntegers, InTheIcpcProtocolExitsAndLeavesTheMessageLine) {
  expectIcpcMessageLine("same-integers-icpc");
}

// The protocol of the example's own, on checking::core: a word and the
// message line on standard output, the verdict in the exit status.
TEST_P(SameIntegers, InAProtocolOfItsOwnWritesTheWordAndTheMessageLine) {
  const e2e::CheckResult result =
      run("same-integers-plain",
          {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt")});
  const int code = GetParam().code;
  const std::string word = code == 0 ? "AC " : code == 5 ? "FAIL " : "WA ";
  EXPECT_EQ(result.exitStatus, code == 0 ? 0 : code == 5 ? 2 : 1);
  EXPECT_EQ(result.standardOutput,
            word + GetParam().description + (comment().empty() ? "" : " " + comment()) + "\n");
  EXPECT_EQ(result.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SameIntegers, testing::ValuesIn(cases), e2e::exampleCaseName);

// Linked with checking::english: the library's words and messages in
// English, the example's own message as it wrote it.
const std::string endOfFileInEnglish = "Unexpected end of file, expected an integer";

const e2e::ExampleCase englishCases[] = {
    {"Accepted", "3\n1 2 3\n", "3 1 2\n", 0, "ok", ""},
    {"DifferentNumber", "3 1 2 3", "1 2 4", 1, "WA Wrong answer", "Числа не совпадают"},
    {"MalformedNumber", "3 1 2 3", "1 2 x", 2, "PE Wrong output format",
     "Got \"x\", expected an integer"},
    {"TooFewNumbers", "3 1 2 3", "1 2", 2, "PE Wrong output format", endOfFileInEnglish},
    {"TrailingData", "2 1 2", "1 2 3", 2, "PE Wrong output format",
     "Extra data in the output file"},
    {"MissingAnswer", std::nullopt, "1", 5, "FAIL", endOfFileInEnglish, true},
};

class SameIntegersInEnglish : public e2e::ExampleChecker {};

TEST_P(SameIntegersInEnglish, LeavesTheEnglishMessageLine) {
  expectIcpcMessageLine("same-integers-icpc-english");
}

INSTANTIATE_TEST_SUITE_P(Cases, SameIntegersInEnglish, testing::ValuesIn(englishCases),
                         e2e::exampleCaseName);

}  // namespace
