#include "checking/integer_syntax.h"

namespace checking {
namespace {

constexpr char hexMark = '$';
constexpr std::uint64_t largestNegativeMagnitude = 2147483648u;
constexpr unsigned hexDigitBits = 4;
constexpr std::uint32_t patternTopDigit = 0xF0000000u;

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Stops as soon as the magnitude passes 2^31, so that no number of digits can
// wrap the accumulator into range.
std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const std::uint64_t limit = negative ? largestNegativeMagnitude : largestNegativeMagnitude - 1;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> parseHex(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  for (const char c : digits) {
    const int digit = hexDigitValue(c);
    // A digit that would push a set bit out of the 32 bits; leading zeros
    // push out nothing and are fine.
    if (digit < 0 || (pattern & patternTopDigit) != 0) return std::nullopt;
    pattern = (pattern << hexDigitBits) | static_cast<std::uint32_t>(digit);
  }
  if (negative) pattern = 0u - pattern;
  return static_cast<std::int32_t>(pattern);
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (!token.empty() && token.front() == hexMark) return parseHex(token.substr(1), negative);
  return parseDecimal(token, negative);
}

}  // namespace checking
