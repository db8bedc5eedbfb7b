// The ICPC package format's input validator (problemtools, DOMjudge): the
// test's input on standard input, every parameter named (the package's
// input_validator_args, or the legacy input_validator_flags), 42 for a
// valid test, 43 for an invalid one with its message on standard error.
#include "checking/command_line.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"
#include "checking/validator/outcome.h"

namespace checking {
namespace detail::validator_icpc {

constexpr CommandLineLayout layout{
    .usage = " [<name>=<value>...] < <test input>", .least = 0, .most = 0, .flagsFollow = true};

// The tools read every status but 42 as "not shown valid": a failure is
// told apart from a rejection by its own.
constexpr detail::validator_outcome::ExitStatuses statuses{.valid = 42, .invalid = 43, .failed = 5};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::validator_icpc

CheckedFiles protocol::readCommandLine() {
  // Standard error carries the message: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  static_cast<void>(readCheckedFiles(detail::validator_icpc::layout));
  return {};
}

std::uint8_t protocol::report(const Verdict& verdict) {
  return detail::validator_outcome::reportOnStandardError(verdict,
                                                          detail::validator_icpc::statuses);
}

}  // namespace checking
