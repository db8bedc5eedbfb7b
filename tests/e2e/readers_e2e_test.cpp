// A setter's checker built on the readers of lines, 64-bit integers, reals
// and words (tests/readers), run on real files as a judge runs it: each
// reader's value, and each of its endings charged to the contestant in the
// output and to the jury in the answer.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/check_process.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

struct ReadersCase {
  const char* name;
  std::string answer;
  std::string output;
  int code;                  // the verdict's code, the exit status
  std::string description;   // UTF-8
  std::string comment;       // UTF-8
  bool namesAnswer = false;  // the comment ends with the answer file's name in parentheses
};

const std::string answer = "Big field\n1000000000000000000 2.5 YES\n";
const std::string longName(1000, 'n');
const std::string wrongAnswer = "WA Неверный ответ";
const std::string wrongFormat = "PE Неверный формат вывода";
const std::string failure = "ОШИБКА";

const ReadersCase cases[] = {
    {"Accepted", answer, "Big field\r\n1000000000000000000 2.5000009 yes", 0, "ok", ""},
    {"AcceptedRelatively", answer, "Big field\n1000000000000000000 2.5000024 Yes", 0, "ok", ""},
    {"AcceptedAtTheBounds", "-\n-9223372036854775808 2e9 NO",
     "-\r\n-$8000000000000000 2000001999.9 nO\n", 0, "ok", ""},
    {"LongestName", longName + "\n1 1 YES", longName + "\n1 1 YES", 0, "ok", ""},
    {"WrongName", answer, "Big field \n1000000000000000000 2.5 YES", 1, wrongAnswer,
     "Неверное название поля"},
    {"WrongGrains", answer, "Big field\n999999999999999999 2.5 YES", 1, wrongAnswer,
     "Неверное число зёрен"},
    {"WrongArea", answer, "Big field\n1000000000000000000 2.500003 YES", 1, wrongAnswer,
     "Неверная площадь"},
    {"WrongShape", answer, "Big field\n1000000000000000000 2.5 no", 1, wrongAnswer,
     "Неверная форма поля"},
    {"NameTooLong", answer, longName + "n\n", 2, wrongFormat,
     "Слишком длинная строка во входном файле: больше 1000 символов"},
    {"NoName", answer, "", 2, wrongFormat, "Неожиданный конец файла"},
    {"GrainsOutOfRange", answer, "Big field\n1000000000000000000000 2.5 YES", 2, wrongFormat,
     "Вместо \"1000000000000000000000\" ожидалось целое число"},
    {"AreaWithAComma", answer, "Big field\n1000000000000000000 2,5 YES", 2, wrongFormat,
     "Вместо \"2,5\" ожидалось вещественное число"},
    {"AreaInfinite", answer, "Big field\n1000000000000000000 inf YES", 2, wrongFormat,
     "Вместо \"inf\" ожидалось вещественное число"},
    {"NoShape", answer, "Big field\n1000000000000000000 2.5", 2, wrongFormat,
     "Неожиданный конец файла, ожидалось YES или NO"},
    {"ShapeNotAWord", answer, "Big field\n1000000000000000000 2.5 MAYBE", 2, wrongFormat,
     "Вместо \"MAYBE\" ожидалось YES или NO"},
    {"EmptyAnswer", "", "Big field\n", 5, failure, "Неожиданный конец файла", true},
    {"AreaRoundingToZero", "Big field\n1 0 YES", "Big field\n1 -1e-400 YES", 0, "ok", ""},
    {"AnswerAreaOutOfRange", "Big field\n1 1e400 YES", "Big field\n1 0 YES", 5, failure,
     "Вместо \"1e400\" ожидалось вещественное число", true},
    {"AnswerShapeInTheWrongCase", "Big field\n1 1 yes", "Big field\n1 1 yes", 5, failure,
     "Вместо \"yes\" ожидалось YES или NO", true},
    {"AnswerGrainsMissing", "Big field\n", "Big field\n1 1 YES", 5, failure,
     "Неожиданный конец файла, ожидалось целое число", true},
};

class Readers : public testing::TestWithParam<ReadersCase> {
 protected:
  Readers() {
    folder.write("in.txt", "");
    folder.write("out.txt", GetParam().output);
    folder.write("ans.txt", GetParam().answer);
  }

  e2e::TempFolder folder;
};

std::string caseName(const testing::TestParamInfo<ReadersCase>& info) { return info.param.name; }

TEST_P(Readers, ReportOnTheConsoleAndInTheExitStatus) {
  CheckRun given;
  given.executable = e2e::programBinary("readers-probe");
  given.programName = "readers-probe";
  given.parameters = {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt")};
  given.controllingTerminal = false;
  const CheckResult result = e2e::runCheck(given);
  const std::string comment =
      GetParam().comment + (GetParam().namesAnswer ? " (" + folder.path("ans.txt") + ")" : "");
  EXPECT_EQ(result.exitStatus, GetParam().code);
  EXPECT_EQ(result.standardError, GetParam().description + " " + comment + " \r\n");
  EXPECT_EQ(result.standardOutput, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Readers, testing::ValuesIn(cases), caseName);

}  // namespace
