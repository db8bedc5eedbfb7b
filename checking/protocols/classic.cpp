// The checker's own protocol: input, output and answer files and an optional
// result file; the verdict in the result file, or on the console and in the
// exit status.
#include "checking/console_report.h"
#include "checking/protocol.h"
#include "checking/result_file.h"
#include "platform/process.h"

namespace checking {
namespace detail {
namespace {

constexpr std::string_view usageParameters =
    " <input file> <output file> <answer file> [<result file>]";

enum Parameter { inputParameter = 1, outputParameter, answerParameter, resultParameter };

}  // namespace
}  // namespace detail

CheckedFiles protocol::readCommandLine() {
  const int count = platform::parameterCount();
  if (count != detail::answerParameter && count != detail::resultParameter)
    failWithUsage(detail::usageParameters);
  // Recorded before any file is opened, so that a verdict from opening (a
  // missing output) is already written to the result file.
  resultFileName.path =
      count == detail::resultParameter ? platform::parameter(detail::resultParameter) : "";
  resultFileName.text.clear();
  resultFileName.text.appendSystemName(resultFileName.path);
  return {platform::parameter(detail::inputParameter), platform::parameter(detail::outputParameter),
          platform::parameter(detail::answerParameter), false};
}

Reported protocol::report(const Verdict& decided) {
  Verdict verdict = decided;
  // A failure of the check is never written to the result file: a judging
  // system must not take it for a verdict about the contestant.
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
