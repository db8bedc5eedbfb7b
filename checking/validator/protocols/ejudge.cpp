// ejudge's test checker, `checker <input file>`, which checks the inputs
// contestants supply: the same input also comes on standard input, and is
// read from the file. 0 for a valid test; of the statuses ejudge reads as a
// rejection (1, 2, 4 and 5) 1, with the message on standard error; 6, a
// check failure, for a failure of the validator.
#include "checking/command_line.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"
#include "checking/validator/outcome.h"

namespace checking {
namespace detail::validator_ejudge {

constexpr int inputParameter = 1;
constexpr CommandLineLayout layout{
    .usage = " <input file>", .least = inputParameter, .most = inputParameter};

constexpr detail::validator_outcome::ExitStatuses statuses{.valid = 0, .invalid = 1, .failed = 6};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::validator_ejudge

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::debugFile);
  static_cast<void>(readCheckedFiles(detail::validator_ejudge::layout));
  CheckedFiles files;
  files.input = parameter(detail::validator_ejudge::inputParameter);
  return files;
}

std::uint8_t protocol::report(const Verdict& verdict) {
  return detail::validator_outcome::reportOnStandardError(verdict,
                                                          detail::validator_ejudge::statuses);
}

}  // namespace checking
