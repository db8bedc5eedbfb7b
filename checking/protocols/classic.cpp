// The library's own protocol, classic: input, output and answer files and
// an optional result file; the verdict in the result file, or on the console
// and in the exit status.
#include "checking/command_line.h"
#include "checking/console_report.h"
#include "checking/protocol.h"
#include "checking/result_file.h"
#include "checking/unverdicted_end.h"
#include "checking/written_file.h"

namespace checking {
namespace detail::classic {

constexpr int resultParameter = 4;
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> [<result file>]", .most = resultParameter};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::classic

CheckedFiles protocol::readCommandLine() {
  CheckedFiles files = readCheckedFiles(detail::classic::layout);
  // Recorded before any file is opened, so that a verdict from opening (a
  // missing output) is already written to the result file.
  detail::resultFileName.path = parameter(detail::classic::resultParameter);
  detail::resultFileName.text.clear();
  detail::resultFileName.text.appendSystemName(detail::resultFileName.path);
  files.verdictFile = detail::resultFileName.path;
  return files;
}

std::uint8_t protocol::report(const Verdict& decided) {
  // A fraction is spoken as the partial credit scoreVerdict numbered it.
  Verdict verdict = withoutAbsoluteScore(decided);
  if (!verdict.checkFailed() && !detail::resultFileName.empty()) {
    // With a result file the verdict is in the file, and the status only
    // says that the check itself succeeded.
    if (detail::writeResultFile(detail::resultFileName.path, verdict)) return 0;
    verdict = resultNotWrittenVerdict(detail::resultFileName.text.view());
  }
  // A failure of the check is never written to the result file: a judging
  // system must not take it for a verdict about the contestant, nor an
  // earlier test's verdict left there for this one's, nor this one's whole
  // verdict whose final close failed.
  if (verdict.checkFailed() && !detail::resultFileName.empty())
    emptyStaleFile(detail::resultFileName.path);
  detail::showOnConsole(verdict);
  return static_cast<std::uint8_t>(verdict.code);
}

}  // namespace checking
