// The library's own protocol for a validator, `<program> <input file>
// [<result file>]`: the outcome in the exit status (0 valid, 1 invalid, 5 a
// failure of the validator), on the console in the classic checker's
// colours, and in the result file when one is named, numbered 0 (valid) or
// 1 (invalid). A failure is never left in the result file.
#include "checking/command_line.h"
#include "checking/console_report.h"
#include "checking/protocol.h"
#include "checking/result_file.h"
#include "checking/unverdicted_end.h"
#include "checking/validator/outcome.h"
#include "checking/written_file.h"

namespace checking {
namespace detail::validator_classic {

constexpr int inputParameter = 1;
constexpr int resultParameter = 2;
constexpr CommandLineLayout layout{
    .usage = " <input file> [<result file>]", .least = inputParameter, .most = resultParameter};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::validator_classic

CheckedFiles protocol::readCommandLine() {
  static_cast<void>(readCheckedFiles(detail::validator_classic::layout));
  detail::resultFileName.path = parameter(detail::validator_classic::resultParameter);
  detail::resultFileName.text.clear();
  detail::resultFileName.text.appendSystemName(detail::resultFileName.path);
  CheckedFiles files;
  files.input = parameter(detail::validator_classic::inputParameter);
  files.verdictFile = detail::resultFileName.path;
  return files;
}

std::uint8_t protocol::report(const Verdict& decided) {
  Verdict verdict = detail::validator_outcome::shownVerdict(decided);
  // Unlike a checker's, the status tells the outcome with a result file too:
  // scripts that run a validator read it there.
  if (!verdict.checkFailed() && !detail::resultFileName.empty() &&
      !detail::writeResultFile(detail::resultFileName.path, verdict))
    verdict = resultNotWrittenVerdict(detail::resultFileName.text.view());
  if (verdict.checkFailed() && !detail::resultFileName.empty())
    emptyStaleFile(detail::resultFileName.path);
  detail::showOnConsole(verdict);
  return static_cast<std::uint8_t>(verdict.code);
}

}  // namespace checking
