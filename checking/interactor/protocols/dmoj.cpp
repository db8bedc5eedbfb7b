// The interactor in DMOJ's bridged-interactor protocol: the input and the
// answer named, two pipes to the contestant on standard input and output;
// the verdict in the exit status (0 accepted, 1 wrong, 5 a failure), the
// message line on standard error, which DMOJ shows as feedback.
#include "checking/command_line.h"
#include "checking/interactor/exchange.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::interactor_dmoj {

constexpr CommandLineLayout layout{.usage = " <input file> <answer file>",
                                   .output = outputOnStandardInput,
                                   .answer = 2,
                                   .least = 2,
                                   .most = 2};

constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitWrongAnswer = 1;
constexpr std::uint8_t exitCheckFailed = 5;

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::interactor_dmoj

CheckedFiles protocol::readCommandLine() {
  // Standard output is the contestant's, standard error the feedback the
  // contestant may see: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  return readCheckedFiles(detail::interactor_dmoj::layout);
}

std::uint8_t protocol::report(const Verdict& decided) {
  detail::interactor::endExchange();
  const Verdict verdict = withoutAbsoluteScore(decided);
  // DMOJ decodes the feedback strictly and keeps all of it, so the line goes
  // without a line feed. Only the exit status carries the verdict: a score
  // is accepted when full and wrong otherwise.
  static_cast<void>(writeText(StandardStream::error, MessageLine(verdict).view()));
  if (verdict.checkFailed()) return detail::interactor_dmoj::exitCheckFailed;
  return verdict.accepted() || verdict.score.full() ? detail::interactor_dmoj::exitAccepted
                                                    : detail::interactor_dmoj::exitWrongAnswer;
}

}  // namespace checking
