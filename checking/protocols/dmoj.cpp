// The DMOJ bridged-checker protocol in its default argument order: the
// verdict in the exit status, the message line on standard output as
// feedback, without a line feed.
#include "checking/command_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::dmoj {

constexpr CommandLineLayout layout{.usage = " <input file> <output file> <answer file>"};

constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitWrongAnswer = 1;
constexpr std::uint8_t exitCheckFailed = 5;

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::dmoj

CheckedFiles protocol::readCommandLine() {
  // Standard output is the feedback the contestant may see: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  return readCheckedFiles(detail::dmoj::layout);
}

std::uint8_t protocol::report(const Verdict& decided) {
  const Verdict verdict = withoutAbsoluteScore(decided);
  const MessageLine line(verdict);
  if (verdict.checkFailed()) {
    static_cast<void>(writeLine(StandardStream::error, "", line.view()));
    return detail::dmoj::exitCheckFailed;
  }
  // DMOJ decodes the feedback strictly and keeps all of it, a line feed
  // too, so the line goes without one; it is UTF-8 whatever bytes the names
  // and tokens held. The exit status alone carries the verdict, so a score
  // is accepted when full and wrong otherwise.
  static_cast<void>(writeText(StandardStream::output, line.view()));
  return verdict.accepted() || verdict.score.full() ? detail::dmoj::exitAccepted
                                                    : detail::dmoj::exitWrongAnswer;
}

}  // namespace checking
