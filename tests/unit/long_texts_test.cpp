#include "checking/long_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::CheckStream;
using checking::StreamRole;
using testing_support::consoleReport;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

constexpr std::size_t bufferSizes[] = {1, 2, 3, 7, 16, 4096};
constexpr std::size_t readLimits[] = {0, 1, 5};

class LongTextsTest : public testing_support::StandinStreamTest {};

std::string tooLong(const char* whatUtf8, std::size_t room) {
  return cp866(whatUtf8) + cp866(": больше ") + std::to_string(room) + cp866(" символов");
}

std::string wordTooLong(std::size_t room) {
  return tooLong("Слишком длинное слово во входном файле", room);
}

std::string lineTooLong(std::size_t room) {
  return tooLong("Слишком длинная строка во входном файле", room);
}

struct LineCase {
  std::string content;
  std::vector<std::string> lines;
};

class Lines : public LongTextsTest, public testing::WithParamInterface<LineCase> {};

// Every line as the file holds it, then no line: wherever the stream's
// buffer and reads happen to end.
TEST_P(Lines, AreReadOneByOneAndThenThereIsNone) {
  const LineCase& c = GetParam();
  for (const std::size_t bufferSize : bufferSizes) {
    for (const std::size_t readLimit : readLimits) {
      standin::reset();
      standin::limitReadSize(readLimit);
      std::vector<std::uint8_t> small(bufferSize);
      CheckStream smallStream{small};
      std::array<char, 64> line{};
      const auto end = runUntilEnd([&] {
        standin::addFile("f.txt", c.content);
        smallStream.open("f.txt", checking::roleOutput);
        for (const std::string& expected : c.lines) {
          ASSERT_EQ(checking::readLine(smallStream, line), expected)
              << bufferSize << " " << readLimit;
        }
        static_cast<void>(checking::readLine(smallStream, line));
      });
      EXPECT_EQ(end.console,
                consoleReport(12, "PE Неверный формат вывода", cp866("Неожиданный конец файла")))
          << bufferSize << " " << readLimit;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Lines,
    testing::Values(LineCase{"", {}}, LineCase{"ab\ncd\n", {"ab", "cd"}},
                    LineCase{"ab\r\ncd", {"ab", "cd"}}, LineCase{"a\rb\n", {"a\rb"}},
                    LineCase{"ab\r", {"ab\r"}}, LineCase{"ab\r\r\n", {"ab\r"}},
                    LineCase{"\r\r\n\r", {"\r", "\r"}}, LineCase{"\n\n", {"", ""}},
                    LineCase{"\r\n", {""}},
                    LineCase{"ab\x1a"
                             "cd\n",
                             {"ab"}},
                    LineCase{"ab\n\x1a\n", {"ab"}}, LineCase{"\x1a", {}},
                    LineCase{"ab\r\x1a", {"ab\r"}}, LineCase{" \tx y \f\v\n", {" \tx y \f\v"}},
                    LineCase{std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
                    LineCase{std::string(30, 'x') + "\r\n" + std::string(64, 'y'),
                             {std::string(30, 'x'), std::string(64, 'y')}}));

struct FitCase {
  std::string content;
  std::size_t room;
  bool fits;
};

class LineRoom : public LongTextsTest, public testing::WithParamInterface<FitCase> {};

TEST_P(LineRoom, ALineFitsUpToTheBuffersSize) {
  const FitCase& c = GetParam();
  std::vector<char> room(c.room);
  // The file's line ends with a line feed: a carriage return right before it
  // is not part of the line.
  std::string expected = c.content;
  if (!expected.empty() && expected.back() == '\r') expected.pop_back();
  if (!c.fits) {
    const auto end = runUntilEnd([&] {
      openWith(c.content + "\n7", checking::roleOutput);
      static_cast<void>(checking::readLine(stream, room));
    });
    EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода", lineTooLong(c.room)));
    return;
  }
  openWith(c.content + "\n7", checking::roleOutput);
  const std::string_view line = checking::readLine(stream, room);
  EXPECT_EQ(line, expected);
  EXPECT_EQ(line.data(), room.data());
  EXPECT_EQ(checking::readInt32(stream), 7);
}

INSTANTIATE_TEST_SUITE_P(Rows, LineRoom,
                         testing::Values(FitCase{std::string(300, 'a'), 300, true},
                                         FitCase{std::string(301, 'a'), 300, false},
                                         FitCase{std::string(300, 'a') + "\r", 300, true},
                                         FitCase{std::string(299, 'a') + "\r\r", 300, true},
                                         FitCase{std::string(300, 'a') + "\r\r", 300, false},
                                         FitCase{std::string(255, ' ') + "\t", 256, true},
                                         FitCase{std::string(2000, 'z'), 2000, true},
                                         FitCase{std::string(2001, 'z'), 2000, false},
                                         FitCase{"", 0, true}, FitCase{"a", 0, false}));

TEST_F(LongTextsTest, ALastLineThatFillsTheBufferWithALoneCarriageReturnDoesNotFit) {
  std::array<char, 4> room{};
  const auto end = runUntilEnd([&] {
    openWith("abcd\r", checking::roleOutput);
    static_cast<void>(checking::readLine(stream, room));
  });
  EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода", lineTooLong(4)));
}

TEST_F(LongTextsTest, LongTokensAreReadOneByOneWhateverTheBuffers) {
  const std::vector<std::string> tokens = {std::string(1000, 'a'), "b", std::string(999, 'c'),
                                           std::string(1000, '\xff')};
  std::string text;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    text += std::string(1 + i, " \t\r\n"[i]) + tokens[i];
  text += "\r\n";
  testing_support::atEverySplit(text,
                                [&](CheckStream& split) {
                                  std::array<char, 1000> token{};
                                  for (const std::string& expected : tokens) {
                                    ASSERT_EQ(checking::readLongToken(split, token), expected);
                                  }
                                  EXPECT_EQ(split.current(), '\r');
                                  EXPECT_TRUE(checking::readLongToken(split, token).empty());
                                  EXPECT_TRUE(split.atEnd());
                                },
                                {1, 2, 3, 7, 16, 4096});
}

TEST_F(LongTextsTest, ALongTokenEndsAtByteTwentySix) {
  std::array<char, 8> token{};
  openWith(
      "abc\x1a"
      "def",
      checking::roleOutput);
  EXPECT_EQ(checking::readLongToken(stream, token), "abc");
  EXPECT_TRUE(stream.atEnd());
}

struct RoleCase {
  StreamRole role;
  std::string content;
  bool line;            // readLine, or readLongToken
  std::string message;  // CP866, before any file name
};

class LongTextRoles : public LongTextsTest, public testing::WithParamInterface<RoleCase> {};

TEST_P(LongTextRoles, ProblemsAreChargedByRole) {
  const RoleCase& c = GetParam();
  std::array<char, 300> room{};
  const auto end = runUntilEnd([&] {
    openWith(c.content, c.role, "answer.txt");
    static_cast<void>(c.line ? checking::readLine(stream, room)
                             : checking::readLongToken(stream, room));
  });
  if (c.role == checking::roleOutput) {
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода", c.message));
  } else {
    EXPECT_EQ(end.status, 5);
    EXPECT_EQ(end.console, failureReport(c.message + " (answer.txt)"));
  }
}

const std::string endMessage = cp866("Неожиданный конец файла");

INSTANTIATE_TEST_SUITE_P(
    Rows, LongTextRoles,
    testing::Values(
        RoleCase{checking::roleOutput, std::string(301, 'w'), false, wordTooLong(300)},
        RoleCase{checking::roleAnswer, std::string(301, 'w'), false, wordTooLong(300)},
        RoleCase{checking::roleInput, " " + std::string(301, 'w'), false, wordTooLong(300)},
        RoleCase{checking::roleOutput, std::string(301, 'l'), true, lineTooLong(300)},
        RoleCase{checking::roleAnswer, std::string(301, 'l') + "\n", true, lineTooLong(300)},
        RoleCase{checking::roleOutput, "", true, endMessage},
        RoleCase{checking::roleAnswer, "", true, endMessage},
        RoleCase{checking::roleInput,
                 "\x1a"
                 "abc\n",
                 true, endMessage}));

TEST_F(LongTextsTest, ATokenThatFillsTheBufferExactlyIsRead) {
  std::array<char, 300> room{};
  openWith(std::string(300, 'q') + " ", checking::roleOutput);
  EXPECT_EQ(checking::readLongToken(stream, room), std::string(300, 'q'));
  EXPECT_EQ(stream.current(), ' ');
}

TEST_F(LongTextsTest, ALineAfterANumberIsTheRestOfItsLine) {
  std::array<char, 16> room{};
  openWith("3 apples\r\n12\nlast", checking::roleAnswer);
  EXPECT_EQ(checking::readInt32(stream), 3);
  EXPECT_EQ(checking::readLine(stream, room), " apples");
  EXPECT_EQ(checking::readInt32(stream), 12);
  EXPECT_EQ(checking::readLine(stream, room), "");
  EXPECT_EQ(checking::readLine(stream, room), "last");
  EXPECT_TRUE(stream.atEnd());
}

}  // namespace
