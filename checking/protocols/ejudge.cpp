// The ejudge checker protocol with the correct-answer file: the verdict in
// the exit status, the message on standard error.
#include "checking/command_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::ejudge {

// The fourth parameter, ejudge's info file, is neither read nor written.
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> [<info file>]", .most = 4};

// ejudge's own numbers for the verdicts.
constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitPresentationError = 4;
constexpr std::uint8_t exitWrongAnswer = 5;
constexpr std::uint8_t exitCheckFailed = 6;

std::uint8_t exitStatusOf(const Verdict& verdict) {
  if (verdict.checkFailed()) return exitCheckFailed;
  if (verdict.accepted() || verdict.score.full()) return exitAccepted;
  // Partial credit and a lower score, which ejudge's checkers cannot report,
  // count as wrong.
  return verdict.code == verdictWrongFormat ? exitPresentationError : exitWrongAnswer;
}

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::ejudge

CheckedFiles protocol::readCommandLine() {
  // Ejudge shows standard error as the checker's message: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  return readCheckedFiles(detail::ejudge::layout);
}

std::uint8_t protocol::report(const Verdict& decided) {
  const Verdict verdict = withoutAbsoluteScore(decided);
  // The exit status carries the verdict; a message that cannot be written
  // changes nothing ejudge acts on.
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
  return detail::ejudge::exitStatusOf(verdict);
}

}  // namespace checking
