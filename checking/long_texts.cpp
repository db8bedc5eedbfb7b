#include "checking/long_texts.h"

#include <optional>

#include "checking/bounded_text.h"
#include "checking/char_set.h"
#include "checking/phrase.h"
#include "checking/reading_failures.h"
#include "checking/result_code.h"
#include "checking/stream_reader.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail::long_texts {

constexpr auto wordTooLong =
    phrase("Слишком длинное слово во входном файле", "Too long a word in the input file");
constexpr auto lineTooLong =
    phrase("Слишком длинная строка во входном файле", "Too long a line in the input file");
constexpr auto moreThan = phrase(": больше ", ": more than ");
constexpr auto charactersWord = phrase(" символов", " characters");

constexpr char lineFeedByte = '\n';
constexpr char carriageReturnByte = '\r';
constexpr CharSet lineBreaks{lineFeedByte, carriageReturnByte};

// The text, and how much room the checker gave, which is what it would have
// to raise.
[[noreturn]] void refuseLength(const CheckStream& stream, std::string_view what, std::size_t room) {
  BoundedText message(what);
  message.append(moreThan).appendDecimal(static_cast<long long>(room)).append(charactersWord);
  failStream(stream, {VerdictReason::overlongToken}, verdictWrongFormat, message.view());
}

}  // namespace detail::long_texts

std::string_view readLongToken(CheckStream& stream, std::span<char> into) {
  detail::StreamReader::skipBlanks(stream);
  const std::optional<std::size_t> length =
      detail::StreamReader::collect(stream, detail::blanks, into, 0);
  if (!length)
    detail::long_texts::refuseLength(stream, detail::long_texts::wordTooLong, into.size());
  return {into.data(), *length};
}

std::string_view readLine(CheckStream& stream, std::span<char> into) {
  if (stream.atEnd()) detail::refuseEnd(stream, {});
  std::size_t length = 0;
  for (;;) {
    const std::optional<std::size_t> collected =
        detail::StreamReader::collect(stream, detail::long_texts::lineBreaks, into, length);
    if (!collected)
      detail::long_texts::refuseLength(stream, detail::long_texts::lineTooLong, into.size());
    length = *collected;
    if (stream.atEnd() || stream.advance() == detail::long_texts::lineFeedByte) break;
    // A carriage return was taken: with the line feed after it, it ends the
    // line; alone, it belongs to the line.
    if (!stream.atEnd() && stream.current() == detail::long_texts::lineFeedByte) {
      stream.advance();
      break;
    }
    if (length == into.size())
      detail::long_texts::refuseLength(stream, detail::long_texts::lineTooLong, into.size());
    into[length++] = detail::long_texts::carriageReturnByte;
  }
  return {into.data(), length};
}

}  // namespace checking
