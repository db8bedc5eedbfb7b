// A stream that sees every byte, for a validator's test input (or any file
// whose form is exact): nothing is skipped, each space, line end and the end
// of the file is read explicitly, a carriage return and a byte 26 are bytes
// like any other, and the position (line, column) is known. It reads on
// demand, as a stream from a running program does, so it also serves such a
// program's strict reading.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/check_stream.h"
#include "checking/on_demand_bytes.h"
#include "checking/partner_writer.h"
#include "checking/result_code.h"
#include "checking/text_argument.h"

namespace checking {

class StrictStream {
 public:
  // Opens a file by its name's own bytes, standard input, or a file already
  // open (a partner's pipe: a descriptor, a HANDLE's value). A missing
  // output is the contestant's format error; any other file that cannot be
  // opened fails the check.
  void open(const char* path, StreamRole role);
  void openStandardInput(StreamRole role);
  void attach(std::intptr_t file, TextArgument name, StreamRole role);
  void close() { bytes_.close(); }

  void flushesFirst(PartnerWriter& writer) { bytes_.flushFirst(&writer); }

  // The end of the file, a state apart from every byte.
  bool atEnd() {
    const detail::OnDemandBytes::Next next = bytes_.next();
    return next != detail::OnDemandBytes::Next::byte && endUnlessReadError(next);
  }
  // The next byte, not consumed; at the end this is an error.
  std::uint8_t current();
  void take() { bytes_.take(); }

  // The bytes buffered from the next one on, read when none is buffered:
  // empty only at the end. The readers scan them in place; taking `count`
  // of them, none a line feed, moves the column alone.
  std::span<const std::uint8_t> buffered() {
    return atEnd() ? std::span<const std::uint8_t>() : bytes_.buffered();
  }
  void takeWithinLine(std::size_t count) { bytes_.takeWithinLine(count); }

  // The readers' common cases, read in place without a call, the item
  // marked: one byte that is `expected`, taken; an integer in [least, most]
  // in its exact form that a blank ends inside the buffer, taken. Anything
  // else is left as it stood, for the reader's own call to read or refuse.
  bool takeByte(std::uint8_t expected);
  std::optional<std::int64_t> takeCommonInteger(std::int64_t least, std::int64_t most);

  // Ends the check over the content, charged by the role: the contestant's
  // format in the output, a failure of the check in the input or answer,
  // and, in a validated input, an invalid test at the position where the
  // refused item starts.
  [[noreturn]] void streamError(ResultCode code, TextArgument message) const;

  // Where the next byte stands.
  TextPosition position() const { return bytes_.position(); }
  // Where the item being read started: where a refusal places it.
  void markItem() { itemStart_ = bytes_.position(); }
  const TextPosition& itemStart() const { return itemStart_; }

  StreamRole role() const { return role_; }
  const BoundedText& name() const { return name_; }

 private:
  // True at the end; a read error ends the program as a failure.
  bool endUnlessReadError(detail::OnDemandBytes::Next next) const;

  detail::OnDemandBytes bytes_;
  BoundedText name_;
  StreamRole role_ = roleValidatedInput;
  TextPosition itemStart_;
};

namespace detail {

// The readers' ends past their common cases: the byte found or the end
// refused, and an integer read as a token, taken or refused.
[[noreturn]] void refuseSpace(StrictStream& stream);
[[noreturn]] void refuseLineEnd(StrictStream& stream);
[[nodiscard]] std::int64_t readExactIntegerToken(StrictStream& stream, std::int64_t least,
                                                 std::int64_t most);

}  // namespace detail

inline bool StrictStream::takeByte(std::uint8_t expected) {
  markItem();
  const std::span<const std::uint8_t> bytes = buffered();
  if (bytes.empty() || bytes[0] != expected) return false;
  take();
  return true;
}

inline std::optional<std::int64_t> StrictStream::takeCommonInteger(std::int64_t least,
                                                                   std::int64_t most) {
  // The greatest int64_t has 19 digits, as many as a uint64_t holds whatever
  // they are; the least's magnitude is one past it.
  constexpr std::size_t mostDigits = 19;
  constexpr auto mostMagnitude = static_cast<std::uint64_t>(INT64_MAX);
  markItem();
  const std::span<const std::uint8_t> bytes = buffered();
  const bool negative = !bytes.empty() && bytes[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  const std::size_t digitsEnd = std::min(bytes.size(), first + mostDigits);
  std::uint64_t magnitude = 0;
  std::size_t at = first;
  for (; at < digitsEnd; ++at) {
    const auto digit = static_cast<std::uint64_t>(bytes[at] - '0');
    if (digit > 9) break;
    magnitude = magnitude * 10 + digit;
  }
  const std::size_t count = at - first;
  const bool zeroLed = count > 0 && bytes[first] == '0' && (count > 1 || negative);
  // The blanks that end a token: tab, line feed, carriage return, space.
  const bool blankAfter = at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\n' ||
                                                bytes[at] == '\r' || bytes[at] == '\t');
  // Negated in unsigned arithmetic, where the least int64_t's magnitude fits.
  const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
  const bool fits = magnitude <= mostMagnitude + (negative ? 1 : 0);
  if (count == 0 || zeroLed || !fits || !blankAfter || value < least || value > most) return {};
  takeWithinLine(at);
  return value;
}

// Exactly one space, one line feed, or the end of the file; anything else
// ends the check, quoting the byte found.
inline void readSpace(StrictStream& stream) {
  if (!stream.takeByte(' ')) detail::refuseSpace(stream);
}
inline void readLineEnd(StrictStream& stream) {
  if (!stream.takeByte('\n')) detail::refuseLineEnd(stream);
}
void readFileEnd(StrictStream& stream);

// A token that starts right here and runs to the next tab, line feed,
// carriage return or space, or to the end; empty it is refused. Integers
// have readInt32's and readInt64's syntax and messages.
[[nodiscard]] BoundedText readToken(StrictStream& stream);
[[nodiscard]] std::int32_t readInt32(StrictStream& stream);
[[nodiscard]] std::int64_t readInt64(StrictStream& stream);

// The exact readers of a validator. Each reads a token as readToken does and
// refuses, quoting it whole, one that is not of the exact form asked for.
//
// An integer in [least, most]: decimal digits with an optional '-', and no
// '+', no leading zero, no "-0".
[[nodiscard]] inline std::int64_t readInt64(StrictStream& stream, std::int64_t least,
                                            std::int64_t most) {
  if (const std::optional<std::int64_t> value = stream.takeCommonInteger(least, most))
    return *value;
  return detail::readExactIntegerToken(stream, least, most);
}
[[nodiscard]] inline std::int32_t readInt32(StrictStream& stream, std::int32_t least,
                                            std::int32_t most) {
  return static_cast<std::int32_t>(readInt64(stream, least, most));
}

// A real in [least, most] with leastDecimals to mostDecimals digits after
// the point: an optional '-', the whole part without a leading zero ("0.5",
// never "00.5" or ".5"), an optional '.' with at least one digit after it;
// no exponent, no '+', no "-0" nor "-0.0". The bounds are decimal texts
// ("-1000", "0.001") and the range is checked on the token's own digits, so
// that "0.1" is inside [0.1, 1] as written, whatever double either rounds to.
// Returns the token's nearest double.
[[nodiscard]] double readReal(StrictStream& stream, std::string_view least, std::string_view most,
                              int leastDecimals, int mostDecimals);

// A set of bytes, for a token's characters: ByteSet("+-") holds two,
// ByteSet::range('a', 'z') 26, and sets join with |.
class ByteSet {
 public:
  constexpr ByteSet() = default;
  constexpr explicit ByteSet(std::string_view members) {
    for (const char member : members) members_[static_cast<std::uint8_t>(member)] = true;
  }
  static constexpr ByteSet range(char first, char last) {
    ByteSet set;
    for (int byte = static_cast<std::uint8_t>(first); byte <= static_cast<std::uint8_t>(last);
         ++byte)
      set.members_[static_cast<std::size_t>(byte)] = true;
    return set;
  }
  constexpr ByteSet operator|(const ByteSet& other) const {
    ByteSet set;
    for (std::size_t byte = 0; byte < members_.size(); ++byte)
      set.members_[byte] = members_[byte] || other.members_[byte];
    return set;
  }
  constexpr bool contains(std::uint8_t byte) const { return members_[byte]; }

 private:
  std::array<bool, 256> members_{};
};

// A token of leastLength to mostLength bytes, every one in `bytes`, read
// into `room` (which holds mostLength bytes at least) and viewed there. A
// blank ends a token whatever the set holds.
[[nodiscard]] std::string_view readToken(StrictStream& stream, const ByteSet& bytes,
                                         std::size_t leastLength, std::size_t mostLength,
                                         std::span<char> room);

// Exactly `word`, as a whole token.
void readWord(StrictStream& stream, std::string_view word);

}  // namespace checking
