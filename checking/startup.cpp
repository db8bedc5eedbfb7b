#include "checking/startup.h"

#include "checking/blank_scan.h"
#include "checking/check_files.h"
#include "checking/cp866.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"
#include "checking/written_file.h"
#include "platform/process.h"

namespace checking {
namespace detail::startup {

constexpr auto secondStartMessage = cp866("Повторный запуск проверки");

}  // namespace detail::startup

void startup(int argc, char** argv) {
  // The first start has read the checked files' names and opened them: the
  // second would open them anew and read them from their beginning.
  if (detail::platform::commandLineRecorded()) {
    finishWithVerdict(
        checkFailure(detail::startup::secondStartMessage, VerdictReason::setterMistake));
  }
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
  // An end that no handler sees (_exit, a kill) must not leave an earlier
  // run's verdict there to be read as this one's. Only now are the checked
  // files known by their identities, so that none of them is emptied.
  if (files.verdictFile[0] != '\0') emptyStaleFile(files.verdictFile);
}

}  // namespace checking
