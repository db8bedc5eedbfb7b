#include "checking/reading_failures.h"

#include "checking/bounded_text.h"
#include "checking/phrase.h"
#include "checking/result_code.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail::reading_failures {

// The token stands between the two: `Вместо "<token>" <expected>`,
// `Got "<token>", <expected>`.
constexpr auto beforeToken = phrase("Вместо \"", "Got \"");
constexpr auto afterToken = phrase("\" ", "\", ");
constexpr auto unexpectedEndMessage = phrase("Неожиданный конец файла", "Unexpected end of file");

}  // namespace detail::reading_failures

BoundedText detail::refusedTokenText(std::string_view token, std::string_view expected) {
  BoundedText message(detail::reading_failures::beforeToken);
  message.append(token).append(detail::reading_failures::afterToken).append(expected);
  return message;
}

BoundedText detail::unexpectedEndText(std::string_view expected) {
  BoundedText message(detail::reading_failures::unexpectedEndMessage);
  if (!expected.empty()) message.append(", ").append(expected);
  return message;
}

void detail::refuseToken(const CheckStream& stream, std::string_view token,
                         std::string_view expected) {
  detail::failStream(stream, {VerdictReason::refusedToken, token}, verdictWrongFormat,
                     detail::refusedTokenText(token, expected).view());
}

void detail::refuseEnd(const CheckStream& stream, std::string_view expected) {
  detail::failStream(stream, {VerdictReason::earlyEnd}, verdictWrongFormat,
                     detail::unexpectedEndText(expected).view());
}

}  // namespace checking
