#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::CheckStream;
using checking::StreamRole;
using testing_support::atEveryBufferEnd;
using testing_support::consoleReport;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

class Int64Test : public testing_support::StandinStreamTest {};

std::string notIntegerComment(const std::string& token) {
  return (cp866("Вместо") + " \"" + testing_support::quotedToken(token) + "\" " +
          cp866("ожидалось целое число"))
      .substr(0, 255);
}

struct GoodInt64 {
  std::string token;
  std::int64_t value;
};

class GoodInt64s : public Int64Test, public testing::WithParamInterface<GoodInt64> {};

TEST_P(GoodInt64s, YieldTheirValue) {
  openWith(GetParam().token, checking::roleOutput);
  EXPECT_EQ(checking::readInt64(stream), GetParam().value) << GetParam().token;
  EXPECT_TRUE(stream.atEnd());
}

TEST_P(GoodInt64s, YieldTheirValueWhereverTheBufferEnds) {
  atEveryBufferEnd(GetParam().token, [](CheckStream& split) {
    EXPECT_EQ(checking::readInt64(split), GetParam().value);
    EXPECT_EQ(checking::readInt64(split), 2);
    EXPECT_TRUE(split.atEndAfterBlanks());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Values, GoodInt64s,
    testing::Values(GoodInt64{"0", 0}, GoodInt64{"-0", 0}, GoodInt64{"+7", 7},
                    GoodInt64{"2147483647", 2147483647}, GoodInt64{"2147483648", 2147483648},
                    GoodInt64{"-2147483649", -2147483649}, GoodInt64{"2000000000", 2000000000},
                    GoodInt64{"4294967297", 4294967297}, GoodInt64{"9223372036854775807", int64Max},
                    GoodInt64{"-9223372036854775808", int64Min},
                    GoodInt64{"-9223372036854775807", int64Min + 1},
                    GoodInt64{"0000000000009223372036854775807", int64Max},
                    GoodInt64{std::string(255, '0'), 0}, GoodInt64{"$FF", 255},
                    GoodInt64{"$FFFFFFFF", 4294967295}, GoodInt64{"$100000000", 4294967296},
                    GoodInt64{"$7FFFFFFFFFFFFFFF", int64Max},
                    GoodInt64{"$8000000000000000", int64Min},
                    GoodInt64{"-$8000000000000000", int64Min}, GoodInt64{"$FFFFFFFFFFFFFFFF", -1},
                    GoodInt64{"-$FFFFFFFFFFFFFFFF", 1}, GoodInt64{"-$10", -16},
                    GoodInt64{"+$aBc", 0xABC}, GoodInt64{"$0000FFFFFFFFFFFFFFFF", -1},
                    GoodInt64{"-123456789", -123456789}, GoodInt64{"+123456789", 123456789},
                    GoodInt64{"-7", -7}));

class BadInt64s : public Int64Test, public testing::WithParamInterface<std::string> {
 protected:
  static std::string expectedConsole() {
    return consoleReport(12, "PE Неверный формат вывода", notIntegerComment(GetParam()));
  }
};

TEST_P(BadInt64s, AreAFormatErrorInTheOutput) {
  const auto end = runUntilEnd([&] {
    openWith(" " + GetParam() + " 1", checking::roleOutput);
    static_cast<void>(checking::readInt64(stream));
  });
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.console, expectedConsole());
}

TEST_P(BadInt64s, AreRefusedAlikeWhereverTheBufferEnds) {
  atEveryBufferEnd(GetParam(), [](CheckStream& split) {
    const auto end = runUntilEnd([&] { static_cast<void>(checking::readInt64(split)); });
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, expectedConsole());
  });
}

INSTANTIATE_TEST_SUITE_P(Values, BadInt64s,
                         testing::Values("9223372036854775808", "-9223372036854775809",
                                         "18446744073709551615", "18446744073709551617",
                                         "99999999999999999999", "$10000000000000000",
                                         "-$10000000000000000", "$", "-", "+", "-$", "1e3", "1.0",
                                         "--1", "$-1", "$g", "0x10", "12abc", "5\f",
                                         std::string("5\0", 2), "-5x", "+-1"));

// A number split across the buffer's end is read whole however it falls.
TEST_F(Int64Test, NumbersAreTheSameWhateverTheBufferAndReadSizes) {
  const std::vector<std::pair<std::string, std::int64_t>> numbers = {
      {"-9223372036854775808", int64Min}, {"7", 7},
      {"$FFFFFFFFFFFFFFFF", -1},          {"9223372036854775807", int64Max},
      {"123456789", 123456789},           {"-42", -42}};
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    text += std::string(1 + i % 3, ' ') + numbers[i].first;
  testing_support::atEverySplit(text, [&](CheckStream& split) {
    for (const auto& [token, value] : numbers)
      ASSERT_EQ(checking::readInt64(split), value) << token;
    EXPECT_TRUE(split.atEndAfterBlanks());
  });
}

struct RoleCase {
  StreamRole role;
  std::string content;
  const char* messageUtf8;  // the message before any file name; empty: the quoting one
};

class Int64Roles : public Int64Test, public testing::WithParamInterface<RoleCase> {};

TEST_P(Int64Roles, ProblemsAreChargedByRole) {
  const RoleCase& c = GetParam();
  const auto end = runUntilEnd([&] {
    openWith(c.content, c.role, "answer.txt");
    static_cast<void>(checking::readInt64(stream));
  });
  const std::string message =
      *c.messageUtf8 != '\0' ? cp866(c.messageUtf8) : notIntegerComment("9223372036854775808");
  if (c.role == checking::roleOutput) {
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода", message));
  } else {
    EXPECT_EQ(end.status, 5);
    EXPECT_EQ(end.console, failureReport(message + " (answer.txt)"));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Int64Roles,
                         testing::Values(RoleCase{checking::roleOutput, "9223372036854775808", ""},
                                         RoleCase{checking::roleAnswer, "9223372036854775808", ""},
                                         RoleCase{checking::roleInput, "9223372036854775808", ""},
                                         RoleCase{checking::roleOutput, " \r\n",
                                                  "Неожиданный конец файла, ожидалось целое число"},
                                         RoleCase{checking::roleAnswer, "",
                                                  "Неожиданный конец файла, ожидалось целое число"},
                                         RoleCase{checking::roleOutput, std::string(256, '1'),
                                                  "Слишком длинная строка во входном файле"},
                                         RoleCase{checking::roleAnswer, std::string(256, '1'),
                                                  "Слишком длинная строка во входном файле"}));

}  // namespace
