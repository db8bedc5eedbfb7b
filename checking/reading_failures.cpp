#include "checking/reading_failures.h"

#include "checking/bounded_text.h"
#include "checking/cp866.h"
#include "checking/result_code.h"

namespace checking {
namespace detail {
namespace {

constexpr auto insteadOfWord = cp866("Вместо");
constexpr auto unexpectedEndMessage = cp866("Неожиданный конец файла");

}  // namespace
}  // namespace detail

void refuseToken(const CheckStream& stream, std::string_view token, std::string_view expected) {
  BoundedText message(detail::insteadOfWord);
  message.append(" \"").append(token).append("\" ").append(expected);
  stream.streamError(verdictWrongFormat, message.view());
}

void refuseEnd(const CheckStream& stream, std::string_view expected) {
  BoundedText message(detail::unexpectedEndMessage);
  if (!expected.empty()) message.append(", ").append(expected);
  stream.streamError(verdictWrongFormat, message.view());
}

}  // namespace checking
