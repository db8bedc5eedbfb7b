#include "checking/ejudge_outcome.h"

#include "checking/message_output.h"

namespace checking {
namespace detail::ejudge_outcome {

// ejudge's own numbers for the verdicts.
constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitPresentationError = 4;
constexpr std::uint8_t exitWrongAnswer = 5;
constexpr std::uint8_t exitCheckFailed = 6;

std::uint8_t exitStatusOf(const Verdict& verdict) {
  if (verdict.checkFailed()) return exitCheckFailed;
  if (ejudgeAccepts(verdict)) return exitAccepted;
  // Partial credit and a lower score, which ejudge's checkers cannot report,
  // count as wrong.
  return verdict.code == verdictWrongFormat ? exitPresentationError : exitWrongAnswer;
}

}  // namespace detail::ejudge_outcome

bool detail::ejudgeAccepts(const Verdict& verdict) {
  return verdict.accepted() || verdict.score.full();
}

std::uint8_t detail::reportEjudgeVerdict(const Verdict& decided) {
  const Verdict verdict = withoutAbsoluteScore(decided);
  // The exit status carries the verdict; a message that cannot be written
  // changes nothing ejudge acts on.
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
  return ejudge_outcome::exitStatusOf(verdict);
}

}  // namespace checking
