// DMOJ's input validator: `validator <batch number> <case number>` with the
// test's input on standard input, parameters named after the two; 0 for a
// valid test. DMOJ reads every other status as invalid: 1 is a rejection,
// 5 a failure of the validator, each with its message on standard error.
#include "checking/command_line.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"
#include "checking/validator/outcome.h"

namespace checking {
namespace detail::validator_dmoj {

constexpr int batchParameter = 1;
constexpr CommandLineLayout layout{
    .usage = " <batch number> <case number> [<name>=<value>...] < <test input>",
    .least = 2,
    .most = 2,
    .flagsFollow = true};

constexpr detail::validator_outcome::ExitStatuses statuses{.valid = 0, .invalid = 1, .failed = 5};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::validator_dmoj

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::debugFile);
  static_cast<void>(readCheckedFiles(detail::validator_dmoj::layout));
  // The batch is the subtask.
  CheckedFiles files;
  files.answer = parameter(detail::validator_dmoj::batchParameter);
  return files;
}

std::uint8_t protocol::report(const Verdict& verdict) {
  return detail::validator_outcome::reportOnStandardError(verdict,
                                                          detail::validator_dmoj::statuses);
}

}  // namespace checking
