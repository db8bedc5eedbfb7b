#include "checking/startup.h"

#include <algorithm>
#include <array>

#include "checking/blank_scan.h"
#include "checking/check_files.h"
#include "checking/claimed_channels.h"
#include "checking/kind.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"
#include "platform/process.h"

namespace checking {

void kind::beginProgram(int argc, char** argv) {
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
  // By the identities kept as they were opened, which no later name can
  // stand in for.
  detail::claimStandardChannels(detail::guardedCheckedFiles());
}

}  // namespace checking
