// A stream that sees every byte, for a validator's test input (or any file
// whose form is exact): nothing is skipped, each space, line end and the end
// of the file is read explicitly, a carriage return and a byte 26 are bytes
// like any other, and the position (line, column) is known. It reads on
// demand, as a stream from a running program does, so it also serves such a
// program's strict reading.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

  // Ends the check over the content, charged by the role: the contestant's
  // format in the output, a failure of the check in the input or answer,
  // and, in a validated input, an invalid test at the position where the
  // refused item starts.
  [[noreturn]] void streamError(ResultCode code, TextArgument message) const;

  // Where the next byte stands.
  const TextPosition& position() const { return bytes_.position(); }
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

// Exactly one space, one line feed, or the end of the file; anything else
// ends the check, quoting the byte found.
void readSpace(StrictStream& stream);
void readLineEnd(StrictStream& stream);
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
[[nodiscard]] std::int32_t readInt32(StrictStream& stream, std::int32_t least, std::int32_t most);
[[nodiscard]] std::int64_t readInt64(StrictStream& stream, std::int64_t least, std::int64_t most);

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
