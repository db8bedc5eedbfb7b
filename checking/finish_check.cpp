#include "checking/finish_check.h"

#include <cstdint>

#include "checking/check_files.h"
#include "checking/report.h"
#include "platform/cp866.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr auto resultFileErrorMessage =
    platform::cp866("Невозможно создать файл с результатом проверки ");

// Reading the output here may itself end the check, through a nested
// finishCheck for a read error, before anything has been reported.
Verdict decideVerdict(ResultCode code, std::string_view comment) {
  if (code == verdictOk && !outputStream.atEndAfterBlanks()) return trailingDataVerdict();
  return verdictFor(code, comment);
}

[[noreturn]] void endCheck(const Verdict& verdict, bool resultFileWritten) {
  // A failure ends at once: the streams may be in any state by then.
  if (verdict.checkFailed()) platform::endProcess(static_cast<std::uint8_t>(verdictCheckFailed));
  closeCheckedFiles();
  // With a result file the verdict is in the file and the status only says
  // that the check itself succeeded.
  platform::endProcess(resultFileWritten ? 0 : static_cast<std::uint8_t>(verdict.code));
}

}  // namespace

void finishCheck(ResultCode code, std::string_view comment) {
  Verdict verdict = decideVerdict(code, comment);
  // A failure of the check is never written to the result file: a judging
  // system must not take it for a verdict about the contestant.
  if (!verdict.checkFailed() && !resultFileName.empty()) {
    if (writeResultFile(resultFileName.path, verdict)) endCheck(verdict, true);
    verdict =
        failCheck(BoundedText(resultFileErrorMessage).append(resultFileName.text.view()).view());
  }
  showOnConsole(verdict);
  endCheck(verdict, false);
}

}  // namespace checking
