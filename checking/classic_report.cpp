#include "checking/classic_report.h"

#include "checking/console_report.h"
#include "checking/result_file.h"
#include "checking/written_file.h"

namespace checking {

void detail::recordResultFile(const char* path) {
  resultFileName.path = path;
  resultFileName.text.clear();
  resultFileName.text.appendSystemName(resultFileName.path);
}

std::uint8_t detail::reportClassicVerdict(const Verdict& decided) {
  // A fraction is spoken as the partial credit scoreVerdict numbered it.
  Verdict verdict = withoutAbsoluteScore(decided);
  if (!verdict.checkFailed() && !resultFileName.empty()) {
    // With a result file the verdict is in the file, and the status only
    // says that the check itself succeeded.
    if (writeResultFile(resultFileName.path, verdict)) return 0;
    verdict = resultNotWrittenVerdict(resultFileName.text.view());
  }
  // A failure of the check is never written to the result file: a judging
  // system must not take it for a verdict about the contestant, nor an
  // earlier test's verdict left there for this one's, nor this one's whole
  // verdict whose final close failed.
  if (verdict.checkFailed() && !resultFileName.empty()) emptyStaleFile(resultFileName.path);
  showOnConsole(verdict);
  return static_cast<std::uint8_t>(verdict.code);
}

}  // namespace checking
