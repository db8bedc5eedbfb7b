// Runs library code against the platform stand-in until the check ends.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "platform/standin/standin.h"

namespace testing_support {

struct CheckEnd {
  int status = -1;
  std::string console;  // the stand-in's transcript
};

template <typename Action>
CheckEnd runUntilEnd(Action&& action) {
  try {
    action();
  } catch (const standin::ProcessEnded& ended) {
    return {ended.status, standin::consoleTranscript()};
  }
  ADD_FAILURE() << "the check returned instead of ending";
  return {};
}

// The console transcript of a verdict with its comment, as finishCheck shows it.
std::string consoleReport(int colour, std::string_view descriptionUtf8,
                          std::string_view commentCp866);

// The same for a failure of the check: "ОШИБКА", the tone, the comment.
std::string failureReport(std::string_view commentCp866);

// Opens `text` as the test's input through a buffer of each of the given
// sizes, delivered a few bytes a read or whole, and hands the stream to
// `read`: a reader must give the same however the reads split the text.
template <typename Read>
void atEverySplit(const std::string& text, Read read,
                  std::initializer_list<std::size_t> bufferSizes = {1, 2, 3, 7, 10, 16, 64}) {
  for (const std::size_t bufferSize : bufferSizes) {
    for (const std::size_t readLimit : {0u, 1u, 5u}) {
      standin::reset();
      standin::limitReadSize(readLimit);
      standin::addFile("f.txt", text);
      std::vector<std::uint8_t> buffer(bufferSize);
      checking::CheckStream stream{buffer};
      stream.open("f.txt", checking::roleInput);
      SCOPED_TRACE(testing::Message() << "buffer " << bufferSize << ", reads of " << readLimit);
      read(stream);
    }
  }
}

// `token` before a 2 and room for the in-place reading path after both, met
// each way a reader meets a token (starting the file, right after one blank,
// after a run of blanks, a 1 read before it then) through a buffer of every
// size up to the whole text, filled whole or a few bytes a read: `read` is
// handed the output stream at the token. Whichever path takes the token, the
// in-place one or the token's reader, the outcome must be the same.
template <typename Read>
void atEveryBufferEnd(const std::string& token, Read read) {
  // More than the longest token the in-place path takes, with its blank.
  const std::string room(12, ' ');
  for (const std::string prefix : {"", "1 ", "1 \t\r\n "}) {
    const std::string text = prefix + token + " 2" + room;
    for (std::size_t bufferSize = 1; bufferSize <= text.size() + 1; ++bufferSize) {
      for (const std::size_t readLimit : {0u, 1u, 3u}) {
        SCOPED_TRACE(testing::Message() << "after \"" << prefix << "\", buffer " << bufferSize
                                        << ", reads of " << readLimit);
        standin::reset();
        standin::limitReadSize(readLimit);
        standin::addFile("f.txt", text);
        std::vector<std::uint8_t> buffer(bufferSize);
        checking::CheckStream stream{buffer};
        stream.open("f.txt", checking::roleOutput);
        if (!prefix.empty()) {
          ASSERT_EQ(checking::readInt32(stream), 1);
        }
        read(stream);
      }
    }
  }
}

// Every test starts from a world with no files and streams that are closed.
class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// A stream of the test's own over a file of the stand-in's, for the readers.
class StandinStreamTest : public StandinTest {
 protected:
  void openWith(const std::string& bytes, checking::StreamRole role, const char* name = "f.txt") {
    standin::addFile(name, bytes);
    stream.open(name, role);
  }

  std::array<std::uint8_t, 1024> buffer{};
  checking::CheckStream stream{buffer};
};

}  // namespace testing_support
