// The readers of numbers and tokens, the integer syntax of checked files, and
// the in-place path under them that reads an ordinary number without copying
// it.
#include "checking/numbers.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "checking/phrase.h"
#include "checking/reading_failures.h"
#include "checking/stream_reader.h"
#include "checking/token_syntax.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail {
// Inline, so that the in-place number path names its helpers detail::...;
// the library's one inline namespace, so no other file's helpers are reached
// that way.
inline namespace numbers {

constexpr auto tooLargeMessage =
    phrase("Слишком большое число (ожидалось Integer)", "Too large a number (expected Integer)");

constexpr std::int32_t int16Min = -32768;
constexpr std::int32_t int16Max = 32767;

// Most numbers are a sign or none, a few decimal digits and a blank: at
// most this many digits cannot leave the 32-bit range, so they need no
// overflow test.
constexpr std::size_t maxPlainDigits = 9;
constexpr std::size_t maxPlainLength = 1 + maxPlainDigits;

constexpr char minusSign = '-';
constexpr char plusSign = '+';
constexpr bool isSign(std::uint8_t c) { return c == minusSign || c == plusSign; }

// The bytes a plain number is read against, tested without a table: blanks
// and the end marker all lie below 33, so one shift of a constant tells them
// apart, and the reading path waits for no load.
constexpr unsigned lowBytes = 33;
constexpr std::uint64_t bitsOf(std::initializer_list<std::uint8_t> bytes) {
  std::uint64_t bits = 0;
  for (const std::uint8_t byte : bytes) bits |= std::uint64_t{1} << byte;
  return bits;
}
constexpr std::uint64_t blankBits = bitsOf({'\t', '\n', '\r', ' '});
constexpr std::uint64_t plainEndBits = blankBits | bitsOf({endMarker});

// The signs and the digits, which start a plain number, all lie below 64.
constexpr unsigned startBytes = 64;
constexpr std::uint64_t plainStartBits =
    bitsOf({plusSign, minusSign, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});

constexpr bool isBlank(std::uint8_t c) { return c < lowBytes && ((blankBits >> c) & 1) != 0; }
constexpr bool endsPlainNumber(std::uint8_t c) {
  return c < lowBytes && ((plainEndBits >> c) & 1) != 0;
}
constexpr bool isDecimalDigit(std::uint8_t c) { return unsigned(c) - unsigned{'0'} <= 9; }
constexpr bool startsPlainNumber(std::uint8_t c) {
  return c < startBytes && ((plainStartBits >> c) & 1) != 0;
}

// The bits must say what the library's own set of blanks says, byte by byte.
constexpr bool blankBitsMatchBlanks() {
  for (unsigned c = 0; c < 256; ++c) {
    if (isBlank(static_cast<std::uint8_t>(c)) != blanks.contains(static_cast<std::uint8_t>(c)))
      return false;
  }
  return true;
}
static_assert(blankBitsMatchBlanks());
static_assert(!blanks.contains(endMarker));

constexpr char hexMark = '$';
constexpr unsigned decimalBase = 10;
constexpr unsigned hexDigitBits = 4;
constexpr unsigned hexDigitMask = 0xF;

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Tests each step before taking it, so that no number of digits can wrap the
// accumulator into range.
template <typename Int>
std::optional<Int> parseDecimal(std::string_view digits, bool negative) {
  using Magnitude = std::make_unsigned_t<Int>;
  if (digits.empty()) return std::nullopt;
  // The most negative value's magnitude is one past the largest positive one.
  const auto limit = static_cast<Magnitude>(
      static_cast<Magnitude>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u));
  Magnitude magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<Magnitude>(c - '0');
    if (magnitude > (limit - digit) / decimalBase) return std::nullopt;
    magnitude = static_cast<Magnitude>(magnitude * decimalBase + digit);
  }
  // Conversion to the signed type is modular, so the negation of the most
  // negative value's magnitude lands on it.
  return static_cast<Int>(negative ? static_cast<Magnitude>(0u - magnitude) : magnitude);
}

template <typename Int>
std::optional<Int> parseHex(std::string_view digits, bool negative) {
  using Pattern = std::make_unsigned_t<Int>;
  constexpr Pattern topDigit = static_cast<Pattern>(
      Pattern{hexDigitMask} << (std::numeric_limits<Pattern>::digits - hexDigitBits));
  if (digits.empty()) return std::nullopt;
  Pattern pattern = 0;
  for (const char c : digits) {
    const int digit = hexDigitValue(c);
    // A digit that would push a set bit out of the pattern; leading zeros
    // push out nothing and are fine.
    if (digit < 0 || (pattern & topDigit) != 0) return std::nullopt;
    pattern = static_cast<Pattern>((pattern << hexDigitBits) | static_cast<Pattern>(digit));
  }
  if (negative) pattern = static_cast<Pattern>(0u - pattern);
  return static_cast<Int>(pattern);
}

// The value of a whole token, or nothing when the token is not an integer.
// An optional sign, then either decimal digits whose signed value fits in
// Int, or "$" and hexadecimal digits forming a two's-complement pattern of
// Int's width, which a "-" negates with wrap-around. Leading zeros are
// allowed.
template <typename Int>
std::optional<Int> parseInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && isSign(static_cast<std::uint8_t>(token.front()))) {
    negative = token.front() == minusSign;
    token.remove_prefix(1);
  }
  if (!token.empty() && token.front() == hexMark) return parseHex<Int>(token.substr(1), negative);
  return parseDecimal<Int>(token, negative);
}

// The integer of a whole token, or the check ends with the quoting message.
template <typename Int>
Int integerOf(const CheckStream& stream, std::string_view token) {
  const std::optional<Int> value = parseInteger<Int>(token);
  if (!value) refuseToken(stream, token, integerExpected);
  return *value;
}

std::int16_t int16Of(const CheckStream& stream, std::int32_t value) {
  if (value < int16Min || value > int16Max)
    failStream(stream, {VerdictReason::outOfRange}, verdictWrongFormat, tooLargeMessage);
  return static_cast<std::int16_t>(value);
}

// The token under the cursor, taken by the integer syntax.
template <typename Int>
Int readIntegerToken(CheckStream& stream) {
  return StreamReader::withToken(
      stream, [&stream](std::string_view token) { return integerOf<Int>(stream, token); });
}

}  // namespace numbers
}  // namespace detail

std::optional<std::int32_t> detail::StreamReader::readPlainDecimal(CheckStream& stream,
                                                                   std::size_t start) {
  // The longest plain token and the byte after it must lie in the buffer.
  if (stream.filled_ - start <= detail::maxPlainLength) return std::nullopt;
  const std::uint8_t* const data = stream.buffer_.data();
  const std::uint8_t first = data[start];
  // All ones after a minus, else none: the magnitude's two's complement is
  // taken without a branch.
  std::uint32_t negation = 0;
  if (!detail::isDecimalDigit(first)) {
    if (!detail::isSign(first)) return std::nullopt;
    negation = 0u - std::uint32_t{first == detail::minusSign};
    ++start;
  }
  const std::uint8_t* const digits = data + start;
  std::uint32_t value = 0;
  std::size_t length = 0;
  for (; length < detail::maxPlainDigits; ++length) {
    const unsigned digit = digits[length] - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  const std::uint8_t terminator = digits[length];
  // Anything else, a sign without a digit after it among them, is left to
  // the token's reader.
  if (length == 0 || !detail::endsPlainNumber(terminator)) return std::nullopt;
  stream.cursor_ = terminator;
  stream.next_ = start + length + 1;
  // The conversion is modular: the negated magnitude lands on its value.
  return static_cast<std::int32_t>((value ^ negation) - negation);
}

std::optional<std::int32_t> detail::StreamReader::readCommonInt32(CheckStream& stream) {
  // The cursor is the byte before next_ whenever it holds a sign or a digit;
  // after a blank the token would start at next_. The blank is tested first,
  // as it is what lies between numbers, and the start is chosen before the
  // one reading of the digits. Nothing is consumed on the way, so whatever
  // is not taken here is left as it stood.
  const std::uint8_t cursor = stream.cursor_;
  std::size_t start = stream.next_;
  if (!detail::isBlank(cursor)) {
    if (!detail::startsPlainNumber(cursor)) return std::nullopt;
    --start;
  }
  return readPlainDecimal(stream, start);
}

std::int32_t detail::StreamReader::readAnyInt32(CheckStream& stream) {
  skipToToken(stream, detail::integerExpected);
  // The cursor now holds the token's first byte, the one before next_.
  if (const std::optional<std::int32_t> value = readPlainDecimal(stream, stream.next_ - 1)) {
    return *value;
  }
  return detail::numbers::readIntegerToken<std::int32_t>(stream);
}

std::int64_t detail::StreamReader::readAnyInt64(CheckStream& stream) {
  skipToToken(stream, detail::integerExpected);
  return detail::numbers::readIntegerToken<std::int64_t>(stream);
}

std::int32_t readInt32(CheckStream& stream) {
  if (const std::optional<std::int32_t> value = detail::StreamReader::readCommonInt32(stream)) {
    return *value;
  }
  return detail::StreamReader::readAnyInt32(stream);
}

// Never inlined into readInt16: called there as its last act, it leaves the
// common number's path without a stack frame.
[[gnu::noinline]] std::int16_t detail::StreamReader::readAnyInt16(CheckStream& stream) {
  return detail::numbers::int16Of(stream, readAnyInt32(stream));
}

std::int16_t readInt16(CheckStream& stream) {
  if (const std::optional<std::int32_t> value = detail::StreamReader::readCommonInt32(stream)) {
    return detail::numbers::int16Of(stream, *value);
  }
  return detail::StreamReader::readAnyInt16(stream);
}

std::int64_t readInt64(CheckStream& stream) {
  if (const std::optional<std::int32_t> value = detail::StreamReader::readCommonInt32(stream)) {
    return *value;
  }
  return detail::StreamReader::readAnyInt64(stream);
}

std::optional<std::int32_t> detail::int32OfToken(std::string_view token) {
  return detail::numbers::parseInteger<std::int32_t>(token);
}

std::optional<std::int64_t> detail::int64OfToken(std::string_view token) {
  return detail::numbers::parseInteger<std::int64_t>(token);
}

BoundedText readToken(CheckStream& stream) {
  return detail::StreamReader::readToken(stream, detail::blanks, detail::blanks);
}

}  // namespace checking
