// The real-number reader on arbitrary bytes, in every role, held to strtod in
// the C locale (this program never sets another): every token strtod reads
// whole as a decimal number must be read to the same double, zero of the
// token's sign for a value that rounds to zero included, unless strtod
// overflows to infinity, which the reader refuses as out of range; every
// other token, inf, nan and
// hexadecimal among them, must be refused with the exact message, whatever
// the buffer and read sizes.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checking/check_stream.h"
#include "checking/cp866.h"
#include "checking/reals.h"
#include "fuzz/fuzz_invariant.h"
#include "fuzz/fuzzed_file.h"
#include "fuzz/reference_judge.h"
#include "platform/standin/standin.h"

namespace {

using checking::CheckStream;
using checking::StreamRole;

constexpr std::size_t tokenLimit = 255;
using fuzzing::fuzzedFileName;
// What strtod reads as a decimal number is made of these; hexadecimal,
// infinity and nan need other letters.
constexpr std::string_view decimalChars = "0123456789+-.eE";

// A token read whole by strtod as a decimal number: its value.
std::optional<double> strtodValue(const std::string& token) {
  if (token.empty() || token.find_first_not_of(decimalChars) != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  const double value = std::strtod(token.c_str(), &end);
  if (end != token.c_str() + token.size()) return std::nullopt;
  return value;
}

// The value the reader must give, or nothing when it must refuse the token.
std::optional<double> expectedValue(const std::string& token) {
  const std::optional<double> value = strtodValue(token);
  if (!value || std::isinf(*value)) return std::nullopt;
  return value;
}

std::string expectedProblem(const std::string& token) {
  if (token.size() > tokenLimit) {
    return std::string(checking::cp866("Слишком длинная строка во входном файле"));
  }
  const std::string message = std::string(checking::cp866("Вместо")) + " \"" +
                              reference::quoted(token) + "\" " +
                              std::string(checking::cp866("ожидалось вещественное число"));
  return message.substr(0, tokenLimit);
}

bool sameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fuzzing::FuzzedFile file = fuzzing::fuzzedFile(data, size);
  const StreamRole role = file.role;
  CheckStream stream{file.buffer};

  const std::vector<std::string> tokens = reference::tokens(file.content);
  std::size_t next = 0;
  try {
    stream.open(fuzzedFileName, role);
    for (; next < tokens.size(); ++next) {
      FUZZ_REQUIRE(!stream.atEndAfterBlanks());
      const std::optional<double> expected =
          tokens[next].size() > tokenLimit ? std::nullopt : expectedValue(tokens[next]);
      const double read = checking::readReal(stream);
      FUZZ_REQUIRE(expected.has_value() && sameDouble(read, *expected));
    }
    FUZZ_REQUIRE(stream.atEndAfterBlanks());
  } catch (const standin::ProcessEnded& ended) {
    FUZZ_REQUIRE(next < tokens.size());
    const std::string& token = tokens[next];
    FUZZ_REQUIRE(token.size() > tokenLimit || !expectedValue(token).has_value());
    FUZZ_REQUIRE(ended.status == (role == checking::roleOutput ? 2 : 5));
    FUZZ_REQUIRE(standin::consoleTranscript() ==
                 reference::readerEnding(role == checking::roleOutput, expectedProblem(token),
                                         fuzzedFileName));
  }
  return 0;
}
