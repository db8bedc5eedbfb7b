// A validator's readers take each value in its one exact form and inside its
// bounds, both sides of every bound read; a refusal says where the refused
// token starts, what was expected and what was found.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "checking/strict_stream.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::StrictStream;
using testing_support::cp866;

struct ReaderCase {
  std::string name;
  std::string text;                                  // the input, ended by a line feed
  std::function<std::string(StrictStream&)> reader;  // gives what it read, as text
  std::string value;                                 // when it takes the token
  std::string refusalUtf8;  // else the message after "строка 1, столбец 1: "
};

std::function<std::string(StrictStream&)> int32In(std::int32_t least, std::int32_t most) {
  return [=](StrictStream& stream) {
    return std::to_string(checking::readInt32(stream, least, most));
  };
}

std::function<std::string(StrictStream&)> int64In(std::int64_t least, std::int64_t most) {
  return [=](StrictStream& stream) {
    return std::to_string(checking::readInt64(stream, least, most));
  };
}

std::function<std::string(StrictStream&)> realIn(const char* least, const char* most,
                                                 int leastDecimals, int mostDecimals) {
  return [=](StrictStream& stream) {
    return std::to_string(checking::readReal(stream, least, most, leastDecimals, mostDecimals));
  };
}

std::string lowerToken(StrictStream& stream) {
  std::array<char, 3> room{};
  return std::string(
      checking::readToken(stream, checking::ByteSet::range('a', 'z'), 2, room.size(), room));
}

std::string yes(StrictStream& stream) {
  checking::readWord(stream, "YES");
  return "YES";
}

const std::string int500 = "ожидалось целое число в [1, 500], найдено ";
const std::string int5 = "ожидалось целое число в [-5, 5], найдено ";
const std::string int32 = "ожидалось целое число в [-2147483648, 2147483647], найдено ";
const std::string int64 =
    "ожидалось целое число в [-9223372036854775808, 9223372036854775807], найдено ";
const std::string real =
    "ожидалось вещественное число в [-1, 1] с 1..3 знаками после точки, найдено ";
const std::string tenth =
    "ожидалось вещественное число в [0.1, 1] с 0..5 знаками после точки, найдено ";
const std::string token = "ожидалось слово длиной 2..3 из символов своего набора, найдено ";
const std::string word = "ожидалось слово \"YES\", найдено ";

class ExactReaderTest : public testing_support::StandinTest,
                        public testing::WithParamInterface<ReaderCase> {
 protected:
  StrictStream stream;
};

TEST_P(ExactReaderTest, TakesTheExactFormInItsBoundsAlone) {
  const ReaderCase& row = GetParam();
  standin::addFile("test.in", row.text + "\n");
  stream.open("test.in", checking::roleValidatedInput);
  if (row.refusalUtf8.empty()) {
    EXPECT_EQ(row.reader(stream), row.value);
    checking::readLineEnd(stream);
    return;
  }
  EXPECT_EQ(testing_support::runUntilEnd([&] { static_cast<void>(row.reader(stream)); }).console,
            testing_support::failureReport(cp866("строка 1, столбец 1: " + row.refusalUtf8)));
}

// A value taken, or refused with what was found; `found` is quoted.
ReaderCase taken(std::string name, std::string text,
                 std::function<std::string(StrictStream&)> reader, std::string value) {
  return {std::move(name), std::move(text), std::move(reader), std::move(value), ""};
}

ReaderCase refused(std::string name, std::string text,
                   std::function<std::string(StrictStream&)> reader, const std::string& expected) {
  const std::string found = "\"" + text + "\"";
  return {std::move(name), std::move(text), std::move(reader), "", expected + found};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactReaderTest,
    testing::Values(
        taken("LeastInteger", "1", int32In(1, 500), "1"),
        refused("BelowTheLeastInteger", "0", int32In(1, 500), int500),
        taken("MostInteger", "500", int32In(1, 500), "500"),
        refused("AboveTheMostInteger", "501", int32In(1, 500), int500),
        taken("Zero", "0", int32In(-5, 5), "0"), taken("Negative", "-5", int32In(-5, 5), "-5"),
        refused("BelowANegativeBound", "-6", int32In(-5, 5), int5),
        refused("NegativeZero", "-0", int32In(-5, 5), int5),
        refused("PlusSign", "+1", int32In(-5, 5), int5),
        refused("LeadingZero", "01", int32In(-5, 5), int5),
        refused("TwoZeros", "00", int32In(-5, 5), int5),
        refused("MinusAlone", "-", int32In(-5, 5), int5),
        refused("HexadecimalForm", "0x1", int32In(-5, 5), int5),
        refused("DollarForm", "$1", int32In(-5, 5), int5),
        refused("JunkAfterDigits", "1a", int32In(-5, 5), int5),
        taken("LeastInt32", "-2147483648", int32In(INT32_MIN, INT32_MAX), "-2147483648"),
        refused("BelowInt32", "-2147483649", int32In(INT32_MIN, INT32_MAX), int32),
        taken("MostInt32", "2147483647", int32In(INT32_MIN, INT32_MAX), "2147483647"),
        refused("AboveInt32", "2147483648", int32In(INT32_MIN, INT32_MAX), int32),
        taken("LeastInt64", "-9223372036854775808", int64In(INT64_MIN, INT64_MAX),
              "-9223372036854775808"),
        refused("BelowInt64", "-9223372036854775809", int64In(INT64_MIN, INT64_MAX), int64),
        taken("MostInt64", "9223372036854775807", int64In(INT64_MIN, INT64_MAX),
              "9223372036854775807"),
        refused("AboveInt64", "9223372036854775808", int64In(INT64_MIN, INT64_MAX), int64),
        refused("FarAboveInt64", "99999999999999999999", int64In(INT64_MIN, INT64_MAX), int64),
        taken("RealAtTheLeast", "-1.0", realIn("-1", "1", 1, 3), "-1.000000"),
        refused("RealBelowTheLeast", "-1.001", realIn("-1", "1", 1, 3), real),
        taken("RealAtTheMost", "1.000", realIn("-1", "1", 1, 3), "1.000000"),
        refused("RealAboveTheMost", "1.001", realIn("-1", "1", 1, 3), real),
        taken("RealWithTheFewestDecimals", "0.5", realIn("-1", "1", 1, 3), "0.500000"),
        refused("RealWithTooFewDecimals", "0", realIn("-1", "1", 1, 3), real),
        taken("RealWithTheMostDecimals", "-0.125", realIn("-1", "1", 1, 3), "-0.125000"),
        refused("RealWithTooManyDecimals", "0.1250", realIn("-1", "1", 1, 3), real),
        refused("RealWithALeadingZero", "00.5", realIn("-1", "1", 1, 3), real),
        refused("RealWithoutAWholePart", ".5", realIn("-1", "1", 1, 3), real),
        refused("RealWithoutDecimalsAfterThePoint", "1.", realIn("-1", "1", 1, 3), real),
        refused("RealWithAnExponent", "1e0", realIn("-1", "1", 1, 3), real),
        refused("RealWithAPlusSign", "+0.5", realIn("-1", "1", 1, 3), real),
        refused("RealNegativeZero", "-0.0", realIn("-1", "1", 1, 3), real),
        taken("RealAtADecimalBound", "0.1", realIn("0.1", "1", 0, 5), "0.100000"),
        taken("RealAtADecimalBoundWithZeros", "0.10000", realIn("0.1", "1", 0, 5), "0.100000"),
        refused("RealJustBelowADecimalBound", "0.09999", realIn("0.1", "1", 0, 5), tenth),
        taken("RealWholeAtTheMost", "1", realIn("0.1", "1", 0, 5), "1.000000"),
        refused("RealJustAboveTheMost", "1.00001", realIn("0.1", "1", 0, 5), tenth),
        taken("ShortestToken", "ab", lowerToken, "ab"),
        refused("TokenTooShort", "a", lowerToken, token),
        taken("LongestToken", "abc", lowerToken, "abc"),
        refused("TokenTooLong", "abcd", lowerToken, token),
        refused("TokenByteOutsideItsSet", "aB", lowerToken, token),
        taken("TheWord", "YES", yes, "YES"), refused("AnotherCase", "yes", yes, word),
        refused("TheWordAndMore", "YESS", yes, word)),
    [](const testing::TestParamInfo<ReaderCase>& row) { return row.param.name; });

// Where a refusal is placed: the refused item's start, after what was read
// before it on other lines, and at a blank or the end as at a token.
class ExactReaderPlaceTest : public testing_support::StandinTest {
 protected:
  std::string endOf(const std::string& text, void (*read)(StrictStream&)) {
    standin::addFile("test.in", text);
    stream.open("test.in", checking::roleValidatedInput);
    return testing_support::runUntilEnd([&] { read(stream); }).console;
  }

  StrictStream stream;
};

void craterLine(StrictStream& stream) {
  static_cast<void>(checking::readInt32(stream, 1, 500));
  checking::readLineEnd(stream);
  static_cast<void>(checking::readInt32(stream, 1, 500));
  checking::readSpace(stream);
  static_cast<void>(checking::readInt32(stream, 1, 500));
}

TEST_F(ExactReaderPlaceTest, ATokenOnALaterLine) {
  EXPECT_EQ(endOf("7\n5 x9\n", craterLine),
            testing_support::failureReport(
                cp866("строка 2, столбец 3: ожидалось целое число в [1, 500], найдено \"x9\"")));
}

TEST_F(ExactReaderPlaceTest, ABlankWhereATokenStarts) {
  EXPECT_EQ(endOf("7\n5  9\n", craterLine),
            testing_support::failureReport(
                cp866("строка 2, столбец 3: ожидалось целое число в [1, 500], найдено \" \"")));
}

TEST_F(ExactReaderPlaceTest, TheEndWhereATokenStarts) {
  EXPECT_EQ(endOf("7\n5 ", craterLine),
            testing_support::failureReport(cp866(
                "строка 2, столбец 3: ожидалось целое число в [1, 500], найден конец файла")));
}

// A setter's own mistake is a failure of the program, never an invalid test.
TEST_F(ExactReaderPlaceTest, ABoundThatIsNoDecimalFails) {
  EXPECT_EQ(
      endOf("1\n",
            [](StrictStream& strict) {
              static_cast<void>(checking::readReal(strict, "1e3", "2", 0, 1));
            }),
      testing_support::failureReport(cp866("Граница вещественного числа не десятичная: 1e3")));
}

TEST_F(ExactReaderPlaceTest, ARoomShorterThanTheLongestTokenFails) {
  EXPECT_EQ(
      endOf("ab\n",
            [](StrictStream& strict) {
              std::array<char, 2> room{};
              static_cast<void>(checking::readToken(strict, checking::ByteSet("ab"), 1, 3, room));
            }),
      testing_support::failureReport(cp866("Место для слова меньше его наибольшей длины")));
}

}  // namespace
