// The library's own generator protocol: `generate [<argument>...]` writes
// the test on standard output and ends with exit status 0; a failure writes
// its message on standard error and ends with 5, the library's failure
// status, as its checkers'. No expected output: the checker decides.
#include "checking/generator/generator_protocol.h"
#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"

namespace checking {
namespace detail::generator_classic {

constexpr std::uint8_t exitDone = 0;
constexpr std::uint8_t exitFailed = 5;

}  // namespace detail::generator_classic

bool detail::generator::protocolTakesExpectedOutput() { return false; }

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  return {};
}

std::uint8_t protocol::report(const Verdict& verdict) {
  if (!verdict.checkFailed()) return detail::generator_classic::exitDone;
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
  return detail::generator_classic::exitFailed;
}

}  // namespace checking
