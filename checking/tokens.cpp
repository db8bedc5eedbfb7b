// The token and integer readers of CheckStream.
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

constexpr std::int32_t int16Min = -32768;
constexpr std::int32_t int16Max = 32767;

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

std::int32_t CheckStream::readInt32() {
  skipChars(blanks);
  if (atEnd()) streamError(verdictWrongFormat, endOfFileMessage);
  const BoundedText token = readToken(noChars, blanks);
  const std::optional<std::int32_t> value = parseInteger(token.view());
  if (!value) {
    // The token is quoted as read, and the whole message bounded like any
    // text, so a long token cuts off the message's end.
    BoundedText message(notIntegerPrefix);
    message.append(" \"").append(token.view()).append("\" ").append(notIntegerSuffix);
    streamError(verdictWrongFormat, message.view());
  }
  return *value;
}

std::int16_t CheckStream::readInt16() {
  const std::int32_t value = readInt32();
  if (value < int16Min || value > int16Max) streamError(verdictWrongFormat, tooLargeMessage);
  return static_cast<std::int16_t>(value);
}

}  // namespace checking
