#include "checking/validator/outcome.h"

#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/phrase.h"
#include "checking/validator.h"

namespace checking {
namespace detail::validator_outcome_words {

constexpr auto validText = phrase("Тест корректен", "The test is valid");
constexpr auto invalidText = phrase("Тест некорректен", "The test is invalid");
constexpr auto otherEndMessage =
    phrase("Валидатор завершается исходом: корректен, некорректен или ошибка",
           "A validator ends as valid, invalid or failed");

Verdict described(const Verdict& verdict, std::string_view description) {
  Verdict shown = verdict;
  shown.description = BoundedText(description);
  return shown;
}

}  // namespace detail::validator_outcome_words

Verdict detail::validator_outcome::shownVerdict(const Verdict& verdict) {
  const bool unscored = verdict.score.kind == ScoreKind::none;
  if (verdict.code == validator::valid && unscored)
    return detail::validator_outcome_words::described(verdict,
                                                      detail::validator_outcome_words::validText);
  if (verdict.code == validator::invalid && unscored)
    return detail::validator_outcome_words::described(verdict,
                                                      detail::validator_outcome_words::invalidText);
  if (verdict.checkFailed()) return verdict;
  return checkFailure(detail::validator_outcome_words::otherEndMessage,
                      VerdictReason::setterMistake);
}

std::uint8_t detail::validator_outcome::reportOnStandardError(const Verdict& decided,
                                                              const ExitStatuses& statuses) {
  const Verdict verdict = shownVerdict(decided);
  if (verdict.accepted()) return statuses.valid;
  if (verdict.checkFailed()) {
    static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
    return statuses.failed;
  }
  // The place and the fault alone, as the judges' own validators say it.
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict.comment).view()));
  return statuses.invalid;
}

}  // namespace checking
