#include "checking/finish_check.h"

#include "checking/check_files.h"
#include "checking/protocol.h"
#include "checking/verdict.h"
#include "platform/process.h"

namespace checking {
namespace {

// Reading the output here may itself end the check, through a nested
// finishCheck for a read error, before anything has been reported.
Verdict decideVerdict(ResultCode code, std::string_view comment) {
  if (code == verdictOk && !outputStream.atEndAfterBlanks()) return trailingDataVerdict();
  return verdictFor(code, comment);
}

}  // namespace

void finishCheck(ResultCode code, std::string_view comment) {
  finishWithVerdict(decideVerdict(code, comment));
}

void finishWithVerdict(const Verdict& verdict) {
  const Reported reported = protocol::report(verdict);
  // A failure ends at once: the streams may be in any state by then.
  if (!reported.leaveFilesOpen) closeCheckedFiles();
  platform::endProcess(reported.exitStatus);
}

}  // namespace checking
