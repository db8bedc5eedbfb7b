// The checker's own protocol: input, output and answer files and an optional
// result file; the verdict in the result file, or on the console and in the
// exit status.
#include "checking/check_files.h"
#include "checking/console_report.h"
#include "checking/protocol.h"
#include "checking/result_file.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr std::string_view usageParameters =
    " <input file> <output file> <answer file> [<result file>]";

enum Parameter { inputParameter = 1, outputParameter, answerParameter, resultParameter };

}  // namespace

CheckedFiles protocol::readCommandLine() {
  const int count = platform::parameterCount();
  if (count != answerParameter && count != resultParameter) failWithUsage(usageParameters);
  // Recorded before any file is opened, so that a verdict from opening (a
  // missing output) is already written to the result file.
  resultFileName.path = count == resultParameter ? platform::parameter(resultParameter) : "";
  resultFileName.text.clear();
  resultFileName.text.appendSystemName(resultFileName.path);
  return {platform::parameter(inputParameter), platform::parameter(outputParameter),
          platform::parameter(answerParameter), false};
}

Reported protocol::report(const Verdict& decided) {
  Verdict verdict = decided;
  // A failure of the check is never written to the result file: a judging
  // system must not take it for a verdict about the contestant, nor an
  // earlier test's verdict left there for this one's.
  if (verdict.checkFailed() && !resultFileName.empty()) emptyStaleFile(resultFileName.path);
  if (!verdict.checkFailed() && !resultFileName.empty()) {
    // With a result file the verdict is in the file, and the status only
    // says that the check itself succeeded.
    if (writeResultFile(resultFileName.path, verdict)) return {0, false};
    verdict = resultNotWritten(resultFileName.text.view());
  }
  showOnConsole(verdict);
  return {static_cast<std::uint8_t>(verdict.code), verdict.checkFailed()};
}

}  // namespace checking
