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
#include "fuzz/fuzzed_file.h"
#include "fuzz/reference_judge.h"
#include "platform/standin/standin.h"

namespace {

using checking::CheckStream;
using checking::StreamRole;

enum class Reader { int32, int16, token };

using fuzzing::fuzzedFileName;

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
  const fuzzing::FuzzedFile file = fuzzing::fuzzedFile(data, size);
  const StreamRole role = file.role;
  const auto reader = static_cast<Reader>(data[0] / 3 % 3);
  CheckStream stream{file.buffer};

  const std::vector<std::string> tokens = reference::tokens(file.content);
  std::size_t next = 0;
  try {
    stream.open(fuzzedFileName, role);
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
                 reference::readerEnding(role == checking::roleOutput, *problem, fuzzedFileName));
  }
  return 0;
}
