// The ejudge checker protocol with the correct-answer file: the verdict in
// the exit status, the message on standard error.
#include "checking/command_line.h"
#include "checking/ejudge_outcome.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::ejudge {

// The fourth parameter, ejudge's info file, is neither read nor written.
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> [<info file>]", .most = 4};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::ejudge

CheckedFiles protocol::readCommandLine() {
  // Ejudge shows standard error as the checker's message: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  return readCheckedFiles(detail::ejudge::layout);
}

std::uint8_t protocol::report(const Verdict& decided) {
  return detail::reportEjudgeVerdict(decided);
}

}  // namespace checking
