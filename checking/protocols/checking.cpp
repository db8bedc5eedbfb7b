// The library's own protocol, checking: input, output and answer files and
// an optional result file; the verdict in the result file, or on the console
// and in the exit status.
#include "checking/command_line.h"
#include "checking/console_report.h"
#include "checking/protocol.h"
#include "checking/result_file.h"

namespace checking {
namespace {

constexpr int resultParameter = 4;
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> [<result file>]", .most = resultParameter};

}  // namespace

CheckedFiles protocol::readCommandLine() {
  const CheckedFiles files = readCheckedFiles(layout);
  // Recorded before any file is opened, so that a verdict from opening (a
  // missing output) is already written to the result file.
  resultFileName.path = parameter(resultParameter);
  resultFileName.text.clear();
  resultFileName.text.appendSystemName(resultFileName.path);
  return files;
}

Reported protocol::report(const Verdict& decided) {
  Verdict verdict = decided;
  // A failure of the check is never written to the result file: a judging
  // system must not take it for a verdict about the contestant.
  if (!verdict.checkFailed() && !resultFileName.empty()) {
    // With a result file the verdict is in the file, and the status only
    // says that the check itself succeeded.
    if (writeResultFile(resultFileName.path, verdict)) return {0, false};
    verdict = resultNotWrittenVerdict(resultFileName.text.view());
  }
  showOnConsole(verdict);
  return {static_cast<std::uint8_t>(verdict.code), verdict.checkFailed()};
}

}  // namespace checking
