// A strict stream reads every byte as it stands: one space, one line end,
// the end of the file, each asked for; a carriage return and a byte 26 are
// bytes like any other, and a refusal says where the refused item starts.
#include "checking/strict_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::StrictStream;
using testing_support::cp866;
using testing_support::runUntilEnd;

// One read per letter of a script: i an integer, t a token, s a space, n a
// line end, e the end of the file. What was read is listed, one per line.
std::string runScript(StrictStream& stream, const std::string& script) {
  std::string read;
  for (const char step : script) {
    switch (step) {
      case 'i':
        read += std::to_string(checking::readInt64(stream)) + "\n";
        break;
      case 't':
        read += std::string(checking::readToken(stream).view()) + "\n";
        break;
      case 's':
        checking::readSpace(stream);
        break;
      case 'n':
        checking::readLineEnd(stream);
        break;
      case 'e':
        checking::readFileEnd(stream);
        break;
      default:
        ADD_FAILURE() << "no step " << step;
    }
  }
  return read;
}

struct StrictCase {
  std::string name;
  std::string text;
  std::string script;
  std::string read;    // when the script runs through
  std::uint64_t line;  // where the stream stands then
  std::uint64_t column;
  std::string refusalUtf8;    // else the message of the invalid input after its place
  std::uint64_t refusedLine;  // where the refused item starts
  std::uint64_t refusedColumn;
};

class StrictStreamTest : public testing_support::StandinTest,
                         public testing::WithParamInterface<StrictCase> {
 protected:
  StrictStream stream;
};

TEST_P(StrictStreamTest, ReadsEveryByte) {
  const StrictCase& row = GetParam();
  standin::addFile("test.in", row.text);
  stream.open("test.in", checking::roleValidatedInput);
  if (row.refusalUtf8.empty()) {
    EXPECT_EQ(runScript(stream, row.script), row.read);
    EXPECT_EQ(stream.position().line, row.line);
    EXPECT_EQ(stream.position().column, row.column);
    return;
  }
  const std::string place = "строка " + std::to_string(row.refusedLine) + ", столбец " +
                            std::to_string(row.refusedColumn) + ": ";
  EXPECT_EQ(runUntilEnd([&] { static_cast<void>(runScript(stream, row.script)); }).console,
            testing_support::failureReport(cp866(place) + cp866(row.refusalUtf8)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrictStreamTest,
    testing::Values(
        StrictCase{"TwoIntegersOnALine", "12 -345\n", "isine", "12\n-345\n", 2, 1, "", 0, 0},
        StrictCase{"PositionsAcrossLines", "ab c\nd", "tstnt", "ab\nc\nd\n", 2, 2, "", 0, 0},
        StrictCase{"EmptyFileEnds", "", "e", "", 1, 1, "", 0, 0},
        StrictCase{"SecondSpaceRefused", "1  2\n", "isi", "", 0, 0,
                   "ожидалось целое число, найдено \" \"", 1, 3},
        StrictCase{"LeadingSpaceRefused", " 1\n", "i", "", 0, 0,
                   "ожидалось целое число, найдено \" \"", 1, 1},
        StrictCase{"SpaceInsteadOfLineEnd", "1 \n", "in", "", 0, 0,
                   "ожидался конец строки, найдено \" \"", 1, 2},
        StrictCase{"CarriageReturnIsNoLineEnd", "1\r\n", "in", "", 0, 0,
                   "ожидался конец строки, найдено \"\r\"", 1, 2},
        StrictCase{"NoTokenStartsWithACarriageReturn", "\r\n5 x", "tnist", "", 0, 0,
                   "ожидалось слово, найдено \"\r\"", 1, 1},
        StrictCase{"ByteTwentySixIsPartOfAToken", "7\x1a\n", "i", "", 0, 0,
                   "ожидалось целое число, найдено \"7\x1a\"", 1, 1},
        StrictCase{"ByteTwentySixIsNoEnd", "7\n\x1a", "ine", "", 0, 0,
                   "ожидался конец файла, найдено \"\x1a\"", 2, 1},
        StrictCase{"ByteTwentySixIsAToken", "\x1a", "te", "\x1a\n", 1, 2, "", 0, 0},
        StrictCase{"EmptyLineBeforeTheEnd", "1\n\n", "ine", "", 0, 0,
                   "ожидался конец файла, найдено \"\n\"", 2, 1},
        StrictCase{"MissingLineEnd", "1", "in", "", 0, 0,
                   "ожидался конец строки, найден конец файла", 1, 2},
        StrictCase{"MissingSpace", "1\n", "is", "", 0, 0, "ожидался пробел, найдено \"\n\"", 1, 2},
        StrictCase{"TokenAfterTheEnd", "1\n", "int", "", 0, 0,
                   "ожидалось слово, найден конец файла", 2, 1},
        StrictCase{"OutOfRangeIntegerRefused", "1\n99999999999999999999\n", "ini", "", 0, 0,
                   "ожидалось целое число, найдено \"99999999999999999999\"", 2, 1}),
    [](const testing::TestParamInfo<StrictCase>& row) { return row.param.name; });

// The same content charged by each role: the contestant's format, a failure
// of the check with the file's name, and a read error always the check's.
class StrictRoleTest : public testing_support::StandinTest {
 protected:
  std::string endOf(const std::string& text, checking::StreamRole role) {
    standin::addFile("f", text);
    stream.open("f", role);
    return runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); }).console;
  }

  StrictStream stream;
};

TEST_F(StrictRoleTest, TheOutputsFaultIsTheContestants) {
  EXPECT_EQ(endOf(" 1", checking::roleOutput),
            testing_support::consoleReport(12, "PE Неверный формат вывода",
                                           cp866("Вместо \" \" ожидалось целое число")));
}

TEST_F(StrictRoleTest, TheAnswersFaultFailsTheCheck) {
  EXPECT_EQ(endOf(" 1", checking::roleAnswer),
            testing_support::failureReport(cp866("Вместо \" \" ожидалось целое число (f)")));
}

TEST_F(StrictRoleTest, AReadErrorNeverMakesTheTestInvalid) {
  standin::planFault({standin::Fault::read, "f", 0});
  EXPECT_EQ(endOf("1", checking::roleValidatedInput),
            testing_support::failureReport(cp866("Ошибка чтения файла (f)")));
}

TEST_F(StrictRoleTest, AMissingOutputIsTheContestants) {
  EXPECT_EQ(runUntilEnd([&] { stream.open("none", checking::roleOutput); }).console,
            testing_support::consoleReport(12, "PE Неверный формат вывода",
                                           cp866("Отсутствует файл none")));
}

TEST_F(StrictRoleTest, AMissingInputFailsTheCheck) {
  EXPECT_EQ(runUntilEnd([&] { stream.open("none", checking::roleValidatedInput); }).console,
            testing_support::failureReport(cp866("Ошибка открытия файла none")));
}

}  // namespace
