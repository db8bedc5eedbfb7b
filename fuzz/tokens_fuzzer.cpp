// The token readers on arbitrary bytes, in every role, checked against the
// reference judge's reader, written apart from them: every value, every
// verdict and its exact message must agree, whatever the buffer and read
// sizes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "fuzz/fuzz_invariant.h"
#include "fuzz/reference_judge.h"
#include "platform/standin/standin.h"

namespace {

using checking::CheckStream;
using checking::StreamRole;

enum class Reader { int32, int16, token };

constexpr std::size_t bufferSizes[] = {1, 2, 3, 7, 16, 255, 256, 4096, 65536};
constexpr std::size_t readLimits[] = {0, 1, 3, 64};
constexpr char fileName[] = "f.txt";

reference::Reading readingOf(Reader reader) {
  switch (reader) {
    case Reader::int32:
      return reference::Reading::int32;
    case Reader::int16:
      return reference::Reading::int16;
    case Reader::token:
      break;
  }
  return reference::Reading::token;
}

// The message a token ends the check with, or nothing when it is read.
std::optional<std::string> expectedProblem(const std::string& token, Reader reader) {
  return reference::problemOf(token, readingOf(reader));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto role = static_cast<StreamRole>(data[0] % 3);
  const auto reader = static_cast<Reader>(data[0] / 3 % 3);
  const std::size_t bufferSize = bufferSizes[data[1] % std::size(bufferSizes)];
  const std::string content(reinterpret_cast<const char*>(data + 2), size - 2);

  standin::reset();
  standin::limitReadSize(readLimits[data[1] / std::size(bufferSizes) % std::size(readLimits)]);
  standin::addFile(fileName, content);
  static std::array<std::uint8_t, 65536> storage;
  CheckStream stream{std::span(storage.data(), bufferSize)};

  const std::vector<std::string> tokens = reference::tokens(content);
  std::size_t next = 0;
  try {
    stream.open(fileName, role);
    for (; next < tokens.size(); ++next) {
      FUZZ_REQUIRE(!stream.atEndAfterBlanks());
      const std::string& token = tokens[next];
      const bool fails = expectedProblem(token, reader).has_value();
      if (reader == Reader::token) {
        const checking::BoundedText read = checking::readToken(stream);
        FUZZ_REQUIRE(!fails && read.view() == token);
      } else {
        const std::int32_t value =
            reader == Reader::int32 ? checking::readInt32(stream) : checking::readInt16(stream);
        FUZZ_REQUIRE(!fails && value == *reference::integer(token));
      }
    }
    FUZZ_REQUIRE(stream.atEndAfterBlanks());
  } catch (const standin::ProcessEnded& ended) {
    FUZZ_REQUIRE(next < tokens.size());
    const std::optional<std::string> problem = expectedProblem(tokens[next], reader);
    FUZZ_REQUIRE(problem.has_value());
    FUZZ_REQUIRE(ended.status == (role == checking::roleOutput ? 2 : 5));
    FUZZ_REQUIRE(standin::consoleTranscript() ==
                 reference::readerEnding(role == checking::roleOutput, *problem, fileName));
  }
  return 0;
}
