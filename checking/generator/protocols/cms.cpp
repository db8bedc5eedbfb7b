// CMS's generator protocol: its task tooling runs `generatore <arguments>`
// with standard output redirected into the test's input file, and takes
// any exit status but 0 for a failure, whose message goes to standard error.
// The expected output is the official solution's, never the generator's.
#include "checking/generator/generator_protocol.h"
#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"

namespace checking {
namespace detail::generator_cms {

constexpr std::uint8_t exitDone = 0;
constexpr std::uint8_t exitFailed = 1;

}  // namespace detail::generator_cms

bool detail::generator::protocolTakesExpectedOutput() { return false; }

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  return {};
}

std::uint8_t protocol::report(const Verdict& verdict) {
  if (!verdict.checkFailed()) return detail::generator_cms::exitDone;
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
  return detail::generator_cms::exitFailed;
}

}  // namespace checking
