#include "checking/startup.h"

#include <algorithm>
#include <array>

#include "checking/blank_scan.h"
#include "checking/check_files.h"
#include "checking/claimed_channels.h"
#include "checking/kind.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"
#include "checking/written_file.h"
#include "platform/process.h"

namespace checking {
namespace detail::startup {

constexpr auto secondStartMessage =
    phrase("Повторный запуск проверки", "The check was started twice");

}  // namespace detail::startup

void kind::beginProgram(int argc, char** argv) {
  // The first start has read the command line and opened the files it
  // names: the second would open them anew and read them from their
  // beginning.
  if (detail::platform::commandLineRecorded()) {
    finishWithVerdict(
        checkFailure(detail::startup::secondStartMessage, VerdictReason::setterMistake));
  }
  detail::chooseBlankScan();
  detail::platform::recordCommandLine(argc, argv);
  // From here on the process ends through a verdict, or as a failure.
  detail::platform::guardProcessEnd(detail::failUnverdictedEnd);
}

void kind::claimStandardChannels(std::span<const char* const> programFiles) {
  std::array<detail::platform::GuardedFile, programFilesCapacity> guarded{};
  const std::size_t count = std::min(programFiles.size(), guarded.size());
  for (std::size_t i = 0; i < count; ++i) guarded[i].path = programFiles[i];
  detail::claimStandardChannels(std::span(guarded.data(), count));
}

void startup(int argc, char** argv) {
  kind::beginProgram(argc, argv);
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
  // By the identities kept as they were opened, which no later name can
  // stand in for.
  detail::claimStandardChannels(detail::guardedCheckedFiles());
}

}  // namespace checking
