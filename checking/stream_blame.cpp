#include "checking/stream_blame.h"

#include "checking/bounded_text.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/stream_texts.h"

namespace checking {
namespace detail::stream_blame {

constexpr auto lineWord = phrase("строка", "line");
constexpr auto columnWord = phrase("столбец", "column");

[[noreturn]] void failWithName(VerdictCause cause, std::string_view message,
                               std::string_view name) {
  BoundedText blamed(message);
  blamed.append(" (").append(name).append(")");
  detail::finishFor(cause, verdictCheckFailed, blamed.view());
}

}  // namespace detail::stream_blame

void detail::blameContent(StreamRole role, std::string_view name, VerdictCause cause,
                          ResultCode code, std::string_view message, const TextPosition& at) {
  if (role == roleOutput) detail::finishFor(cause, code, message);
  if (role == roleValidatedInput) detail::refuseValidatedInput(name, message, at);
  detail::stream_blame::failWithName(cause, message, name);
}

void detail::refuseValidatedInput(std::string_view name, std::string_view message,
                                  const TextPosition& at) {
  BoundedText placed(message);
  placed.append(" (").append(name).append(", ").append(detail::stream_blame::lineWord).append(' ');
  placed.appendDecimal(static_cast<long long>(at.line)).append(", ");
  placed.append(detail::stream_blame::columnWord).append(' ');
  placed.appendDecimal(static_cast<long long>(at.column)).append(")");
  Verdict verdict =
      detail::verdictOf(verdictCheckFailed, placed.view(), {VerdictReason::invalidInput});
  verdict.position = at;
  finishWithVerdict(verdict);
}

void detail::failRead(std::string_view name) {
  detail::stream_blame::failWithName({VerdictReason::readError}, detail::readErrorMessage, name);
}

void detail::failOpen(std::string_view name) {
  detail::finishFor({VerdictReason::readError}, verdictCheckFailed,
                    BoundedText(detail::openErrorMessage).append(name).view());
}

}  // namespace checking
