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
  // The verdict is decided, so nothing is read any more: closing the checked
  // files before anything is written leaves their descriptors to the files
  // the report writes. Whoever they are stays known by their identities.
  closeCheckedFiles();
  platform::endProcess(protocol::report(verdict).exitStatus);
}

}  // namespace checking
