// The interactor in the ICPC problem-package protocol (Kattis problemtools,
// DOMjudge): the contestant on standard input and output, the verdict in the
// exit status (42, 43; 5 for a failure, never 0), the message in the
// feedback folder's judgemessage.txt.
#include "checking/icpc_feedback.h"
#include "checking/interactor/exchange.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::interactor_icpc {

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::interactor_icpc

CheckedFiles protocol::readCommandLine() {
  // Standard output is the contestant's; DOMjudge shows standard error
  // beside judgeerror.txt, so a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  return detail::readIcpcCommandLine();
}

std::uint8_t protocol::report(const Verdict& verdict) {
  detail::interactor::endExchange();
  return detail::reportIcpcVerdict(verdict);
}

}  // namespace checking
