// DMOJ's generator protocol: the judge runs the generator at judge time
// with the problem's generator_args as its arguments and generator_in on
// standard input; standard output becomes the test's input and standard
// error its expected output; any exit status but 0 is an internal error,
// whose message goes to standard error too.
#include "checking/generator/generator_protocol.h"
#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"

namespace checking {
namespace detail::generator_dmoj {

constexpr std::uint8_t exitDone = 0;
constexpr std::uint8_t exitFailed = 1;

}  // namespace detail::generator_dmoj

bool detail::generator::protocolTakesExpectedOutput() { return true; }

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  return {};
}

std::uint8_t protocol::report(const Verdict& verdict) {
  if (!verdict.checkFailed()) return detail::generator_dmoj::exitDone;
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
  return detail::generator_dmoj::exitFailed;
}

}  // namespace checking
