// The fast reading paths (the blank scan over the buffer, numbers read in
// place) must agree with byte-by-byte reading wherever the buffer and the
// reads happen to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checking/blank_scan.h"
#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "checking/stream_reader.h"
#include "tests/support/standin_run.h"

namespace {

using checking::CheckStream;
using checking::detail::findNonBlank;

TEST(BlankScanTest, StopsAtTheFirstNonBlankAtEveryPosition) {
  const std::string blankKinds = " \t\r\n";
  for (const char stopper : {'\0', '\v', '\f', '\x1a', '1', '!', '\x80', '\xff', '\x08'}) {
    for (std::size_t length = 0; length <= 200; ++length) {
      for (std::size_t position = 0; position <= length; ++position) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += blankKinds[(i * 7 + length) % 4];
        if (position < length) bytes[position] = stopper;
        const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
        ASSERT_EQ(findNonBlank(begin, begin + length) - begin,
                  static_cast<std::ptrdiff_t>(position))
            << int(stopper) << " " << length << " " << position;
      }
    }
  }
}

struct Sample {
  std::string text;
  std::vector<std::int32_t> values;
};

// Numbers of every form, parted by runs of blanks long and short.
Sample mixedNumbers() {
  Sample sample;
  const std::vector<std::pair<std::string, std::int32_t>> tokens = {
      {"7", 7},
      {"123456789", 123456789},
      {"1234567890", 1234567890},
      {"-42", -42},
      {"+5", 5},
      {"$1F", 31},
      {"0000000000", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"500", 500},
      {"32767", 32767},
      {"-$10", -16}};
  const std::string blankKinds = " \t\r\n";
  for (int i = 0; i < 60; ++i) {
    const auto& [token, value] = tokens[static_cast<std::size_t>(i) % tokens.size()];
    const int run = (i % 5 == 0) ? 70 + i : 1 + i % 3;
    for (int j = 0; j < run; ++j) sample.text += blankKinds[static_cast<std::size_t>(i + j) % 4];
    sample.text += token;
    sample.values.push_back(value);
  }
  return sample;
}

class ReadingPaths : public testing_support::StandinTest {};

TEST_F(ReadingPaths, NumbersAreTheSameWhateverTheBufferAndReadSizes) {
  const Sample sample = mixedNumbers();
  for (const std::string& ending : {std::string(""), std::string(" \r\n"), std::string("\x1a 9")}) {
    testing_support::atEverySplit(sample.text + ending,
                                  [&](CheckStream& split) {
                                    for (std::size_t i = 0; i < sample.values.size(); ++i) {
                                      ASSERT_EQ(checking::readInt32(split), sample.values[i])
                                          << "value " << i;
                                    }
                                    EXPECT_TRUE(split.atEndAfterBlanks());
                                  },
                                  {1, 2, 3, 7, 10, 11, 16, 64, 4096});
  }
}

// A number that starts the file, or stands right after one blank, is taken
// with the cursor on its first digit or on the blank; both must agree with
// the slow path wherever the buffer ends, up to a byte 26 that ends the last.
TEST_F(ReadingPaths, NumbersRightAfterOneBlankOrAtTheStartAreTheSameAtEveryBufferEnd) {
  const std::string text = "57 17 0 32767\t2147483647\n8\r123456789 1234567890 -3 $A 9\x1a 4";
  const std::vector<std::int32_t> values = {57,        17,         0,  32767, 2147483647, 8,
                                            123456789, 1234567890, -3, 10,    9};
  for (std::size_t bufferSize = 1; bufferSize <= text.size() + 1; ++bufferSize) {
    for (const std::size_t readLimit : {0u, 1u, 3u}) {
      standin::reset();
      standin::limitReadSize(readLimit);
      standin::addFile("f.txt", text);
      std::vector<std::uint8_t> buffer(bufferSize);
      CheckStream stream{buffer};
      stream.open("f.txt", checking::roleInput);
      for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(checking::readInt32(stream), values[i])
            << "value " << i << " buffer " << bufferSize << " reads " << readLimit;
      }
      EXPECT_TRUE(stream.atEndAfterBlanks()) << bufferSize << " " << readLimit;
    }
  }
}

// A byte 26 ends the stream wherever a run being skipped meets it, on the
// blank scan's fast path as on the plain one, even for a set that holds 26:
// nothing after it is read, not even the read that would fail there.
TEST_F(ReadingPaths, SkippingStopsAtByteTwentySixWhateverTheRun) {
  static constexpr checking::detail::CharSet blanksAndMore{
      ' ', '\t', '\r', '\n', checking::endMarker, 'x'};
  const std::vector<std::pair<const char*, bool (*)(CheckStream&)>> skippers = {
      {"blanks", [](CheckStream& stream) { return stream.atEndAfterBlanks(); }},
      {"a set holding 26", [](CheckStream& stream) {
         checking::detail::StreamReader::skipChars(stream, blanksAndMore);
         return stream.atEnd();
       }}};
  for (const auto& [what, skip] : skippers) {
    for (const std::size_t run : {0u, 1u, 3u, 4u, 5u, 16u, 63u, 64u, 65u, 200u}) {
      for (const std::size_t bufferSize : {1u, 7u, 64u, 4096u}) {
        for (const std::size_t readLimit : {0u, 1u, 5u}) {
          standin::reset();
          standin::limitReadSize(readLimit);
          std::string bytes = "1";
          for (std::size_t i = 0; i < run; ++i) bytes += " \t\r\n"[i % 4];
          bytes += "\x1a x\x1a 7";
          standin::addFile("f.txt", bytes);
          standin::planFault({standin::Fault::read, "f.txt", bytes.find('\x1a') + 1});
          std::vector<std::uint8_t> buffer(bufferSize);
          CheckStream stream{buffer};
          stream.open("f.txt", checking::roleOutput);
          stream.advance();
          try {
            EXPECT_TRUE(skip(stream))
                << what << " " << run << " " << bufferSize << " " << readLimit;
          } catch (const standin::ProcessEnded&) {
            ADD_FAILURE() << "read past the 26: " << what << " " << run << " " << bufferSize << " "
                          << readLimit;
          }
        }
      }
    }
  }
}

TEST_F(ReadingPaths, NumberFollowedByAnythingButABlankIsNotTakenInPlace) {
  for (const std::string& follower : {std::string("x"), std::string("."), std::string("$"),
                                      std::string("\v"), std::string(1, '\0')}) {
    standin::reset();
    standin::addFile("f.txt", "12" + follower + " 3");
    std::vector<std::uint8_t> buffer(64);
    CheckStream stream{buffer};
    stream.open("f.txt", checking::roleOutput);
    const auto end =
        testing_support::runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); });
    EXPECT_EQ(end.status, 2) << follower;
  }
}

}  // namespace
