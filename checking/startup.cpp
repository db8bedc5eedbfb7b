#include "checking/startup.h"

#include "checking/blank_scan.h"
#include "checking/check_files.h"
#include "checking/claimed_channels.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"
#include "platform/process.h"

namespace checking {

void startup(int argc, char** argv) {
  detail::chooseBlankScan();
  detail::platform::recordCommandLine(argc, argv);
  // From here on the process ends through a verdict, or as a failure.
  detail::platform::guardProcessEnd(detail::failUnverdictedEnd);
  const CheckedFiles files = protocol::readCommandLine();
  detail::nameCheckedFiles(files);
  inputStream.open(files.input, roleInput);
  if (files.outputOnStandardInput) {
    outputStream.openStandardInput(roleOutput);
  } else {
    outputStream.open(files.output, roleOutput);
  }
  answerStream.open(files.answer, roleAnswer);
  detail::claimStandardChannels(detail::guardedCheckedFiles());
}

}  // namespace checking
