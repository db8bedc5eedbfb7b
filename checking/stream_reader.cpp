// The reading loops of CheckStream::Reader that run over the stream's
// buffer: runs skipped, tokens taken in place or collected.
#include "checking/stream_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/char_set.h"
#include "checking/cp866.h"
#include "checking/reading_failures.h"
#include "checking/result_code.h"
#include "checking/token_syntax.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail::stream_reader {

[[noreturn]] void failOverlong(const CheckStream& stream) {
  failStream(stream, {VerdictReason::overlongToken}, verdictWrongFormat, tokenTooLongMessage);
}

}  // namespace detail::stream_reader

void detail::StreamReader::skipBlankRun(CheckStream& stream) {
  skipRun(stream, detail::blanks, [](const std::uint8_t* from, const std::uint8_t* end) {
    return detail::findNonBlank(from, end);
  });
}

void detail::StreamReader::skipChars(CheckStream& stream, const detail::CharSet& set) {
  skipRun(stream, set, [&set](const std::uint8_t* from, const std::uint8_t* end) {
    // A byte 26 ends the stream even where the set holds it.
    while (from != end && *from != endMarker && set.contains(*from)) ++from;
    return from;
  });
}

BoundedText detail::StreamReader::readToken(CheckStream& stream, const detail::CharSet& skip,
                                            const detail::CharSet& stop) {
  skipChars(stream, skip);
  BoundedText token;
  while (!stream.atEnd() && !stop.contains(stream.cursor_)) {
    // A token is bounded like every text; a longer run is no token at all.
    if (token.full()) detail::stream_reader::failOverlong(stream);
    token.append(static_cast<char>(stream.advance()));
  }
  return token;
}

void detail::StreamReader::skipToToken(CheckStream& stream, std::string_view expected) {
  skipBlanks(stream);
  if (stream.atEnd()) detail::refuseEnd(stream, expected);
}

std::optional<std::string_view> detail::StreamReader::takeTokenInPlace(CheckStream& stream) {
  const std::span<std::uint8_t> buffer = stream.buffer_;
  const std::size_t start = stream.next_ - 1;
  const std::size_t limit = std::min(stream.filled_, start + BoundedText::capacity + 1);
  std::size_t stop = stream.next_;
  while (stop < limit && !detail::blanks.contains(buffer[stop]) && buffer[stop] != endMarker)
    ++stop;
  if (stop - start > BoundedText::capacity) detail::stream_reader::failOverlong(stream);
  if (stop == stream.filled_) return std::nullopt;
  const std::string_view token(reinterpret_cast<const char*>(buffer.data() + start), stop - start);
  stream.cursor_ = buffer[stop];
  stream.next_ = stop + 1;
  return token;
}

std::optional<std::size_t> detail::StreamReader::collect(CheckStream& stream,
                                                         const detail::CharSet& stop,
                                                         std::span<char> into, std::size_t length) {
  while (!stream.atEnd() && !stop.contains(stream.cursor_)) {
    if (length == into.size()) return std::nullopt;
    into[length++] = static_cast<char>(stream.cursor_);
    // The run after the cursor, copied while it lasts in the buffer and fits.
    const std::uint8_t* const data = stream.buffer_.data();
    const std::size_t end = std::min(stream.filled_, stream.next_ + (into.size() - length));
    std::size_t at = stream.next_;
    while (at < end && !stop.contains(data[at]) && data[at] != endMarker) {
      into[length++] = static_cast<char>(data[at++]);
    }
    stream.next_ = at;
    stream.lookAhead();
  }
  return length;
}

}  // namespace checking
