// The CMS comparator protocol (task type Batch with a checker): the score on
// standard output, the outcome and the message on standard error; a non-zero
// exit status only for a failure of the check.
#include "checking/cms_outcome.h"
#include "checking/command_line.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::cms {

// CMS names the jury's answer before the contestant's output.
constexpr CommandLineLayout layout{
    .usage = " <input file> <correct output> <contestant output>", .output = 3, .answer = 2};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::cms

CheckedFiles protocol::readCommandLine() {
  // The score is standard output's first line: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  return readCheckedFiles(detail::cms::layout);
}

std::uint8_t protocol::report(const Verdict& decided) { return detail::reportCmsVerdict(decided); }

}  // namespace checking
