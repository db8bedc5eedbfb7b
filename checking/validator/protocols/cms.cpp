// CMS's task tooling's validator, `valida <input file> [<subtask>]`: 0 for a
// valid test, any other status invalid to the tooling; 1 is a rejection, 5 a
// failure of the validator, each with its message on standard error. The
// subtask is positional: no named parameters follow.
#include "checking/command_line.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"
#include "checking/validator/outcome.h"

namespace checking {
namespace detail::validator_cms {

constexpr int inputParameter = 1;
constexpr int subtaskParameter = 2;
constexpr CommandLineLayout layout{
    .usage = " <input file> [<subtask>]", .least = inputParameter, .most = subtaskParameter};

constexpr detail::validator_outcome::ExitStatuses statuses{.valid = 0, .invalid = 1, .failed = 5};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::validator_cms

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::debugFile);
  static_cast<void>(readCheckedFiles(detail::validator_cms::layout));
  CheckedFiles files;
  files.input = parameter(detail::validator_cms::inputParameter);
  files.answer = parameter(detail::validator_cms::subtaskParameter);
  return files;
}

std::uint8_t protocol::report(const Verdict& verdict) {
  return detail::validator_outcome::reportOnStandardError(verdict, detail::validator_cms::statuses);
}

}  // namespace checking
