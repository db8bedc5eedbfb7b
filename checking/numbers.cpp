// The readers of numbers and tokens, the integer syntax of checked files, and
// the reading loops under them (StreamReader), among them the in-place path
// that reads an ordinary number without copying it.
#include "checking/numbers.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "checking/cp866.h"
#include "checking/stream_reader.h"

namespace checking {
namespace detail {
namespace {

constexpr auto tooLongMessage = cp866("Слишком длинная строка во входном файле");
constexpr auto endOfFileMessage = cp866("Неожиданный конец файла, ожидалось целое число");
constexpr auto notIntegerPrefix = cp866("Вместо");
constexpr auto notIntegerSuffix = cp866("ожидалось целое число");
constexpr auto tooLargeMessage = cp866("Слишком большое число (ожидалось Integer)");

constexpr std::int32_t int16Min = -32768;
constexpr std::int32_t int16Max = 32767;

// Most numbers are a few decimal digits and a blank: at most this many
// digits cannot leave the 32-bit range, so they need no overflow test.
constexpr std::size_t maxPlainDigits = 9;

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

// The value of a whole token, or nothing when the token is not an integer.
// An optional sign, then either decimal digits whose signed value fits in 32
// bits, or "$" and hexadecimal digits forming a 32-bit two's-complement
// pattern, which a "-" negates with wrap-around. Leading zeros are allowed.
std::optional<std::int32_t> parseInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (!token.empty() && token.front() == hexMark) return parseHex(token.substr(1), negative);
  return parseDecimal(token, negative);
}

// The integer of a whole token, or the check ends with the quoting message.
std::int32_t integerOf(const CheckStream& stream, std::string_view token) {
  const std::optional<std::int32_t> value = parseInteger(token);
  if (!value) {
    // The token is quoted as read, and the whole message bounded like any
    // text, so a long token cuts off the message's end.
    BoundedText message(notIntegerPrefix);
    message.append(" \"").append(token).append("\" ").append(notIntegerSuffix);
    stream.streamError(verdictWrongFormat, message.view());
  }
  return *value;
}

std::int16_t int16Of(const CheckStream& stream, std::int32_t value) {
  if (value < int16Min || value > int16Max) stream.streamError(verdictWrongFormat, tooLargeMessage);
  return static_cast<std::int16_t>(value);
}

}  // namespace
}  // namespace detail

void StreamReader::skipBlankRun(CheckStream& stream) {
  skipRun(stream, blanks, [](const std::uint8_t* from, const std::uint8_t* end) {
    return findNonBlank(from, end);
  });
}

void StreamReader::skipChars(CheckStream& stream, const CharSet& set) {
  skipRun(stream, set, [&set](const std::uint8_t* from, const std::uint8_t* end) {
    // A byte 26 ends the stream even where the set holds it.
    while (from != end && *from != endMarker && set.contains(*from)) ++from;
    return from;
  });
}

BoundedText StreamReader::readToken(CheckStream& stream, const CharSet& skip, const CharSet& stop) {
  skipChars(stream, skip);
  BoundedText token;
  while (!stream.atEnd() && !stop.contains(stream.cursor_)) {
    // A token is bounded like every text; a longer run is no token at all.
    if (token.full()) stream.streamError(verdictWrongFormat, detail::tooLongMessage);
    token.append(static_cast<char>(stream.advance()));
  }
  return token;
}

std::optional<std::int32_t> StreamReader::readPlainDecimal(CheckStream& stream) {
  // The cursor is the byte before next_, so these bytes lie in the buffer:
  // the longest plain token and the byte after it.
  if (stream.filled_ - stream.next_ < detail::maxPlainDigits) return std::nullopt;
  const std::uint8_t* const token = stream.buffer_.data() + stream.next_ - 1;
  std::uint32_t value = 0;
  std::size_t length = 0;
  for (; length < detail::maxPlainDigits; ++length) {
    const unsigned digit = token[length] - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  const std::uint8_t terminator = token[length];
  if (length == 0 || (!blanks.contains(terminator) && terminator != endMarker)) {
    return std::nullopt;
  }
  stream.cursor_ = terminator;
  stream.next_ += length;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> StreamReader::readCommonInt32(CheckStream& stream) {
  if (blanks.contains(stream.cursor_)) {
    // A run of blanks, or one that ends the buffer, is for the scan.
    if (stream.next_ == stream.filled_ || blanks.contains(stream.buffer_[stream.next_])) {
      return std::nullopt;
    }
    stream.cursor_ = stream.buffer_[stream.next_++];
  }
  if (stream.atEnd()) return std::nullopt;
  return readPlainDecimal(stream);
}

std::int32_t StreamReader::readAnyInt32(CheckStream& stream) {
  skipBlanks(stream);
  if (stream.atEnd()) stream.streamError(verdictWrongFormat, detail::endOfFileMessage);
  if (const std::optional<std::int32_t> value = readPlainDecimal(stream)) return *value;
  return readIntegerToken(stream);
}

std::int32_t StreamReader::readIntegerToken(CheckStream& stream) {
  // A token that ends inside the buffer is taken from there in place.
  const std::span<std::uint8_t> buffer = stream.buffer_;
  const std::size_t start = stream.next_ - 1;
  const std::size_t limit = std::min(stream.filled_, start + BoundedText::capacity + 1);
  std::size_t stop = stream.next_;
  while (stop < limit && !blanks.contains(buffer[stop]) && buffer[stop] != endMarker) ++stop;
  if (stop - start > BoundedText::capacity)
    stream.streamError(verdictWrongFormat, detail::tooLongMessage);
  if (stop == stream.filled_)
    return detail::integerOf(stream, readToken(stream, noChars, blanks).view());
  const std::string_view token(reinterpret_cast<const char*>(buffer.data() + start), stop - start);
  stream.cursor_ = buffer[stop];
  stream.next_ = stop + 1;
  return detail::integerOf(stream, token);
}

std::int32_t readInt32(CheckStream& stream) {
  if (const std::optional<std::int32_t> value = StreamReader::readCommonInt32(stream)) {
    return *value;
  }
  return StreamReader::readAnyInt32(stream);
}

// Never inlined into readInt16: called there as its last act, it leaves the
// common number's path without a stack frame.
[[gnu::noinline]] std::int16_t StreamReader::readAnyInt16(CheckStream& stream) {
  return detail::int16Of(stream, readAnyInt32(stream));
}

std::int16_t readInt16(CheckStream& stream) {
  if (const std::optional<std::int32_t> value = StreamReader::readCommonInt32(stream)) {
    return detail::int16Of(stream, *value);
  }
  return StreamReader::readAnyInt16(stream);
}

BoundedText readToken(CheckStream& stream) {
  return StreamReader::readToken(stream, blanks, blanks);
}

}  // namespace checking
