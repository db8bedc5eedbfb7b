#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "checking/result_file.h"
#include "checking/stream_reader.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::CheckStream;
using checking::roleAnswer;
using checking::roleInput;
using checking::roleOutput;
using checking::StreamRole;
using checking::detail::StreamReader;
using testing_support::atEveryBufferEnd;
using testing_support::consoleReport;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

enum class Reader { int32, int16 };

std::int32_t readWith(Reader reader, CheckStream& stream) {
  return reader == Reader::int32 ? checking::readInt32(stream) : checking::readInt16(stream);
}

class TokensTest : public testing_support::StandinStreamTest {
 protected:
  std::int32_t read(Reader reader) { return readWith(reader, stream); }
};

std::string notIntegerComment(const std::string& token) {
  return (cp866("Вместо") + " \"" + testing_support::quotedToken(token) + "\" " +
          cp866("ожидалось целое число"))
      .substr(0, 255);
}

struct GoodToken {
  std::string token;
  Reader reader;
  std::int32_t value;
};

class GoodTokens : public TokensTest, public testing::WithParamInterface<GoodToken> {};

TEST_P(GoodTokens, YieldTheirValue) {
  openWith(GetParam().token, roleOutput);
  EXPECT_EQ(read(GetParam().reader), GetParam().value) << GetParam().token;
  EXPECT_TRUE(stream.atEnd());
}

constexpr auto i32 = Reader::int32;
constexpr auto i16 = Reader::int16;

TEST_P(GoodTokens, YieldTheirValueWhereverTheBufferEnds) {
  const GoodToken& c = GetParam();
  atEveryBufferEnd(c.token, [&c](CheckStream& split) {
    EXPECT_EQ(readWith(c.reader, split), c.value);
    // The cursor is left right after the token, whichever path took it.
    EXPECT_EQ(readWith(c.reader, split), 2);
    EXPECT_TRUE(split.atEndAfterBlanks());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Values, GoodTokens,
    testing::Values(GoodToken{"0", i32, 0}, GoodToken{"+7", i32, 7}, GoodToken{"-0", i32, 0},
                    GoodToken{"007", i32, 7}, GoodToken{"2147483647", i32, 2147483647},
                    GoodToken{"-2147483648", i32, -2147483647 - 1},
                    GoodToken{std::string(255, '0'), i32, 0},
                    GoodToken{"0000000000002147483647", i32, 2147483647}, GoodToken{"$1a", i32, 26},
                    GoodToken{"$FF", i32, 255}, GoodToken{"$FFFFFFFF", i32, -1},
                    GoodToken{"$80000000", i32, -2147483647 - 1},
                    GoodToken{"-$80000000", i32, -2147483647 - 1}, GoodToken{"-$10", i32, -16},
                    GoodToken{"+$10", i32, 16}, GoodToken{"-$FFFFFFFF", i32, 1},
                    GoodToken{"$00000000000000FfFfFfFf", i32, -1}, GoodToken{"-32768", i16, -32768},
                    GoodToken{"32767", i16, 32767}, GoodToken{"$FFFFFFFF", i16, -1},
                    GoodToken{"$FFFF8000", i16, -32768}, GoodToken{"$7FFF", i16, 32767},
                    GoodToken{"-7", i32, -7}, GoodToken{"-123456789", i32, -123456789},
                    GoodToken{"+123456789", i32, 123456789}, GoodToken{"-000000001", i32, -1},
                    GoodToken{"-1234567890", i32, -1234567890}, GoodToken{"-$FF", i32, -255},
                    GoodToken{"+32767", i16, 32767}, GoodToken{"-0", i16, 0}));

struct BadToken {
  std::string token;
  Reader reader;
  bool tooLarge;  // the 16-bit range message instead of the quoting one
};

class BadTokens : public TokensTest, public testing::WithParamInterface<BadToken> {
 protected:
  static std::string expectedConsole(const BadToken& c) {
    const std::string comment = c.tooLarge ? cp866("Слишком большое число (ожидалось Integer)")
                                           : notIntegerComment(c.token);
    return consoleReport(12, "PE Неверный формат вывода", comment);
  }
};

TEST_P(BadTokens, AreAFormatErrorInTheOutput) {
  const BadToken& c = GetParam();
  const auto end = runUntilEnd([&] {
    openWith(" " + c.token + " 1", roleOutput);
    static_cast<void>(read(c.reader));
  });
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.console, expectedConsole(c));
}

TEST_P(BadTokens, AreRefusedAlikeWhereverTheBufferEnds) {
  const BadToken& c = GetParam();
  atEveryBufferEnd(c.token, [&c](CheckStream& split) {
    const auto end = runUntilEnd([&] { static_cast<void>(readWith(c.reader, split)); });
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, expectedConsole(c));
  });
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadTokens,
    testing::Values(
        BadToken{"2147483648", i32, false}, BadToken{"-2147483649", i32, false},
        BadToken{"4294967297", i32, false}, BadToken{"12345678901234567890", i32, false},
        BadToken{"$100000000", i32, false}, BadToken{"-$100000000", i32, false},
        BadToken{"$", i32, false}, BadToken{"-", i32, false}, BadToken{"+", i32, false},
        BadToken{"-$", i32, false}, BadToken{"1e3", i32, false}, BadToken{"1.0", i32, false},
        BadToken{"--1", i32, false}, BadToken{"+-1", i32, false}, BadToken{"$-1", i32, false},
        BadToken{"$$1", i32, false}, BadToken{"$g", i32, false}, BadToken{"0x10", i32, false},
        BadToken{"12abc", i32, false}, BadToken{"5\f", i32, false}, BadToken{"5\v", i32, false},
        BadToken{std::string("5\0", 2), i32, false}, BadToken{"1\xff", i32, false},
        BadToken{"\xe2\xa5", i32, false}, BadToken{"\x1b[31m", i32, false},
        BadToken{"40000", i16, true}, BadToken{"-32769", i16, true}, BadToken{"32768", i16, true},
        BadToken{"$FFFF", i16, true}, BadToken{"2147483648", i16, false},
        BadToken{"-5x", i32, false}, BadToken{"-123456789x", i32, false},
        BadToken{"-+1", i32, false}, BadToken{"+-", i32, false}, BadToken{"-\f", i32, false},
        BadToken{"+32768", i16, true}, BadToken{"-2147483648", i16, true},
        BadToken{"-2147483649", i16, false}));

TEST_F(TokensTest, NumberLeavesTheCursorOnTheBlankAfterIt) {
  openWith("  12\r\n", roleInput);
  EXPECT_EQ(checking::readInt32(stream), 12);
  EXPECT_EQ(stream.current(), '\r');
}

TEST_F(TokensTest, LastNumberMayEndTheFileWithoutLineBreak) {
  openWith("1\t\t23", roleAnswer);
  EXPECT_EQ(checking::readInt16(stream), 1);
  EXPECT_EQ(checking::readInt16(stream), 23);
  EXPECT_TRUE(stream.atEnd());
}

TEST_F(TokensTest, ByteTwentySixEndsTheLastToken) {
  openWith(
      "45\x1a"
      "67",
      roleOutput);
  EXPECT_EQ(checking::readInt32(stream), 45);
  EXPECT_TRUE(stream.atEndAfterBlanks());
}

struct EndCase {
  StreamRole role;
  bool fileExists;
  int status;
  const char* nameSuffix;
};

class EndOfFile : public TokensTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndOfFile, BeforeANumberIsChargedByRole) {
  const EndCase& c = GetParam();
  const auto end = runUntilEnd([&] {
    if (c.fileExists) {
      openWith(" \r\n\t", c.role);
    } else {
      stream.open("f.txt", c.role);
    }
    static_cast<void>(checking::readInt32(stream));
  });
  const std::string comment =
      cp866("Неожиданный конец файла, ожидалось целое число") + c.nameSuffix;
  EXPECT_EQ(end.status, c.status);
  EXPECT_EQ(end.console, c.role == roleOutput
                             ? consoleReport(12, "PE Неверный формат вывода", comment)
                             : failureReport(comment));
}

INSTANTIATE_TEST_SUITE_P(Roles, EndOfFile,
                         testing::Values(EndCase{roleOutput, true, 2, ""},
                                         EndCase{roleInput, true, 5, " (f.txt)"},
                                         EndCase{roleInput, false, 5, " (f.txt)"},
                                         EndCase{roleAnswer, true, 5, " (f.txt)"},
                                         EndCase{roleAnswer, false, 5, " (f.txt)"}));

class MessageBounds : public TokensTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(MessageBounds, QuotedTokenIsCutWithTheMessageInTheOutput) {
  const std::string token(GetParam(), 'z');
  checking::detail::resultFileName = {"res", checking::BoundedText("res")};
  runUntilEnd([&] {
    openWith(token, roleOutput);
    static_cast<void>(checking::readInt32(stream));
  });
  const std::string expected = notIntegerComment(token);
  ASSERT_EQ(expected.size(), std::min<std::size_t>(GetParam() + 31, 255));
  EXPECT_EQ(standin::writtenFiles().at("res"),
            ".Result Number = 2\r\n.Result Description = " + cp866("PE Неверный формат вывода") +
                "\r\n.Check Comments = " + expected + "\r\n");
}

TEST_P(MessageBounds, NameInParenthesesSurvivesOnlyAsFarAsItFits) {
  const std::string token(GetParam(), 'z');
  const auto end = runUntilEnd([&] {
    openWith(token, roleAnswer, "answer.txt");
    static_cast<void>(checking::readInt32(stream));
  });
  const std::string comment = (notIntegerComment(token) + " (answer.txt)").substr(0, 255);
  EXPECT_EQ(end.console, failureReport(comment));
}

INSTANTIATE_TEST_SUITE_P(Lengths, MessageBounds,
                         testing::Values(210, 211, 224, 225, 247, 248, 255));

TEST_F(TokensTest, TokenOf255CharactersIsReadAndTheNextOneIsTooLong) {
  const auto quoted = runUntilEnd([&] {
    openWith(std::string(255, '9') + " ", roleOutput);
    static_cast<void>(checking::readInt32(stream));
  });
  EXPECT_EQ(quoted.console, consoleReport(12, "PE Неверный формат вывода",
                                          notIntegerComment(std::string(255, '9'))));
  standin::reset();
  const auto tooLong = runUntilEnd([&] {
    openWith(std::string(256, '0'), roleOutput);
    static_cast<void>(checking::readInt32(stream));
  });
  EXPECT_EQ(tooLong.console, consoleReport(12, "PE Неверный формат вывода",
                                           cp866("Слишком длинная строка во входном файле")));
}

TEST_F(TokensTest, TooLongTokenInTheAnswerFailsTheCheck) {
  const auto end = runUntilEnd([&] {
    openWith(std::string(300, 'x'), roleAnswer);
    static_cast<void>(checking::readInt32(stream));
  });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console,
            failureReport(cp866("Слишком длинная строка во входном файле") + " (f.txt)"));
}

TEST_F(TokensTest, ReadTokenSkipsAndStopsByTheGivenSets) {
  openWith("xxab,cd", roleInput);
  EXPECT_EQ(StreamReader::readToken(stream, checking::detail::CharSet{'x'},
                                    checking::detail::CharSet{','})
                .view(),
            "ab");
  EXPECT_EQ(stream.current(), ',');
  EXPECT_EQ(
      StreamReader::readToken(stream, checking::detail::noChars, checking::detail::noChars).view(),
      ",cd");
  EXPECT_TRUE(stream.atEnd());
}

TEST_F(TokensTest, ReadTokenAtTheEndIsEmpty) {
  openWith("", roleInput);
  EXPECT_TRUE(checking::readToken(stream).empty());
}

}  // namespace
