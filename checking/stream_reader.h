// The library's reading loops over a stream's buffer: runs of a set skipped
// in place, blanks a vector at a time, tokens collected. As a member of
// the stream, this class sees its buffer, so that these loops take a
// buffer's run at a time instead of calling for every byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "checking/blank_scan.h"
#include "checking/bounded_text.h"
#include "checking/char_set.h"
#include "checking/check_stream.h"

namespace checking {

class CheckStream::Reader {
 public:
  // The platform's handle of the stream's open file; -1 when there is none.
  static std::intptr_t fileOf(const CheckStream& stream) { return stream.file_; }

  // Consumes characters while they are in the set. A byte 26 ends the stream
  // even where the set holds it.
  static void skipChars(CheckStream& stream, const detail::CharSet& set);

  // skipChars with blanks. Numbers are mostly parted by one blank, which is
  // taken without entering the scan.
  static void skipBlanks(CheckStream& stream) {
    if (!detail::blanks.contains(stream.cursor_)) return;
    if (stream.next_ < stream.filled_ && !detail::blanks.contains(stream.buffer_[stream.next_])) {
      stream.cursor_ = stream.buffer_[stream.next_++];
      return;
    }
    skipBlankRun(stream);
  }

  // Skips the skip set, then collects characters up to the end or a member of
  // the stop set, which stays under the cursor. A 256th character ends the
  // check.
  static BoundedText readToken(CheckStream& stream, const detail::CharSet& skip,
                               const detail::CharSet& stop);

  // The common number, read in place without a call: at most one blank, then
  // a token of at most a few decimal digits that ends with a blank or the end
  // marker inside the buffer. Nothing for anything else, which is left as it
  // stood for readAnyInt32. Inline, since it is the whole of reading most
  // numbers; defined beside its callers in numbers.cpp.
  static inline std::optional<std::int32_t> readCommonInt32(CheckStream& stream);

  // The next integer, whatever its form and however many blanks come first;
  // a missing or malformed one ends the check.
  static std::int32_t readAnyInt32(CheckStream& stream);
  // The same within the 16-bit range.
  static std::int16_t readAnyInt16(CheckStream& stream);
  // The same over the 64-bit range.
  static std::int64_t readAnyInt64(CheckStream& stream);

  // Skips the blanks; at the end of the stream the check ends, saying what
  // was expected.
  static void skipToToken(CheckStream& stream, std::string_view expected);

  // Hands the token under the cursor, which is not a blank, to `take` and
  // returns what it gives, with the cursor on the byte after the token. A
  // token that ends inside the buffer is handed as a view of it there, one
  // that runs on past the buffer as a copy. A token longer than 255
  // characters ends the check.
  template <typename Take>
  static auto withToken(CheckStream& stream, Take take) {
    if (const std::optional<std::string_view> token = takeTokenInPlace(stream)) return take(*token);
    return take(readToken(stream, detail::noChars, detail::blanks).view());
  }

  // Copies characters into `into`, from its `length`th place on, up to the
  // end or a member of the stop set, which stays under the cursor; the
  // length reached, or nothing when a character is left that does not fit.
  // A byte 26 ends the stream even where the stop set lacks it.
  static std::optional<std::size_t> collect(CheckStream& stream, const detail::CharSet& stop,
                                            std::span<char> into, std::size_t length);

 private:
  // Consumes characters while they are in the set, a buffer at a time: `scan`
  // returns the first byte of a buffer range that is not in the set.
  template <typename Scan>
  static void skipRun(CheckStream& stream, const detail::CharSet& set, Scan scan) {
    while (!stream.atEnd() && set.contains(stream.cursor_)) {
      const std::uint8_t* const data = stream.buffer_.data();
      const std::uint8_t* const stop = scan(data + stream.next_, data + stream.filled_);
      if (stop != data + stream.filled_) {
        stream.cursor_ = *stop;
        stream.next_ = static_cast<std::size_t>(stop - data) + 1;
        return;
      }
      stream.next_ = stream.filled_;
      stream.lookAhead();
    }
  }

  // withToken's token in place: nothing, and the stream as it stood, when
  // the token runs on past the buffer.
  static std::optional<std::string_view> takeTokenInPlace(CheckStream& stream);

  // The plain decimal token that starts at `start` in the buffer, as
  // readCommonInt32 takes it; the cursor moves past it only when it is taken.
  static inline std::optional<std::int32_t> readPlainDecimal(CheckStream& stream,
                                                             std::size_t start);

  // The rest of skipBlanks, kept out of line so that the one-blank case stays
  // small enough to be inlined into every reader.
  static void skipBlankRun(CheckStream& stream);
};

namespace detail {
using StreamReader = CheckStream::Reader;
}  // namespace detail

}  // namespace checking
