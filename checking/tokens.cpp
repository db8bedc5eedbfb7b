// The token and integer readers of CheckStream.
#include <algorithm>

#include "checking/check_stream.h"
#include "checking/integer_syntax.h"
#include "platform/cp866.h"

namespace checking {
namespace {

using platform::cp866;

constexpr auto tooLongMessage = cp866("Слишком длинная строка во входном файле");
constexpr auto endOfFileMessage = cp866("Неожиданный конец файла, ожидалось целое число");
constexpr auto notIntegerPrefix = cp866("Вместо");
constexpr auto notIntegerSuffix = cp866("ожидалось целое число");
constexpr auto tooLargeMessage = cp866("Слишком большое число (ожидалось Integer)");

}  // namespace

BoundedText CheckStream::readToken(const CharSet& skip, const CharSet& stop) {
  skipChars(skip);
  BoundedText token;
  while (!atEnd() && !stop.contains(cursor_)) {
    // A token is bounded like every text; a longer run is no token at all.
    if (token.full()) streamError(verdictWrongFormat, tooLongMessage);
    token.append(static_cast<char>(advance()));
  }
  return token;
}

std::int32_t CheckStream::readAnyInt32() {
  if (atEnd()) streamError(verdictWrongFormat, endOfFileMessage);
  // A token that ends inside the buffer is taken from there in place.
  const std::size_t start = next_ - 1;
  const std::size_t limit = std::min(filled_, start + BoundedText::capacity + 1);
  std::size_t stop = next_;
  while (stop < limit && !blanks.contains(buffer_[stop]) && buffer_[stop] != endMarker) ++stop;
  if (stop - start > BoundedText::capacity) streamError(verdictWrongFormat, tooLongMessage);
  if (stop == filled_) return integerOf(readToken(noChars, blanks).view());
  const std::string_view token(reinterpret_cast<const char*>(buffer_.data() + start), stop - start);
  cursor_ = buffer_[stop];
  next_ = stop + 1;
  return integerOf(token);
}

std::int32_t CheckStream::integerOf(std::string_view token) const {
  const std::optional<std::int32_t> value = parseInteger(token);
  if (!value) {
    // The token is quoted as read, and the whole message bounded like any
    // text, so a long token cuts off the message's end.
    BoundedText message(notIntegerPrefix);
    message.append(" \"").append(token).append("\" ").append(notIntegerSuffix);
    streamError(verdictWrongFormat, message.view());
  }
  return *value;
}

void CheckStream::int16RangeError() const { streamError(verdictWrongFormat, tooLargeMessage); }

}  // namespace checking
