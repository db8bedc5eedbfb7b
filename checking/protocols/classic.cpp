// The library's own protocol, classic: input, output and answer files and
// an optional result file; the verdict in the result file, or on the console
// and in the exit status.
#include "checking/classic_report.h"
#include "checking/command_line.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::classic {

constexpr int resultParameter = 4;
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> [<result file>]", .most = resultParameter};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::classic

CheckedFiles protocol::readCommandLine() {
  CheckedFiles files = readCheckedFiles(detail::classic::layout);
  detail::recordResultFile(parameter(detail::classic::resultParameter));
  files.verdictFile = parameter(detail::classic::resultParameter);
  return files;
}

std::uint8_t protocol::report(const Verdict& decided) {
  return detail::reportClassicVerdict(decided);
}

}  // namespace checking
