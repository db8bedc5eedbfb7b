// The ICPC problem-package protocol (Kattis problemtools, DOMjudge): the
// contestant's output on standard input, the verdict in the exit status, the
// message in the feedback directory.
#include "checking/icpc_feedback.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::icpc {

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::icpc

CheckedFiles protocol::readCommandLine() {
  // DOMjudge shows standard error beside judgeerror.txt: a setter's own text
  // is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  return detail::readIcpcCommandLine();
}

std::uint8_t protocol::report(const Verdict& verdict) { return detail::reportIcpcVerdict(verdict); }

}  // namespace checking
