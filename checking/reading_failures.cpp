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
// A NUL byte of a token, which a console shows as a blank and a judge's page
// as nothing, is quoted as a mark of its own.
constexpr std::string_view nulMark = "\\0";

void appendQuoted(BoundedText& message, std::string_view token) {
  for (const char c : token) {
    if (c == '\0') {
      message.append(nulMark);
    } else {
      message.append(c);
    }
  }
}

}  // namespace detail::reading_failures

BoundedText detail::refusedTokenText(std::string_view token, std::string_view expected) {
  BoundedText message(detail::reading_failures::beforeToken);
  detail::reading_failures::appendQuoted(message, token);
  message.append(detail::reading_failures::afterToken).append(expected);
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
