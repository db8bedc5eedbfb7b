#if !defined(_WIN32)

#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/linux/descriptors.h"
#include "platform/linux/start_state.h"

namespace checking::detail::platform {
namespace linux_standard_streams {

// Where the library writes its standard output and standard error: the
// process's own until divertStandardStreams keeps them apart.
int libraryOutput = linux_io::standardOutput;
int libraryError = linux_io::standardError;

// A descriptor of the library's own, above the standard three and closed
// on exec; the standard one itself when it cannot be had.
int keptApart(int standardDescriptor) {
  const int kept = ::fcntl(standardDescriptor, F_DUPFD_CLOEXEC, linux_io::standardDescriptors);
  return kept >= 0 ? kept : standardDescriptor;
}

int debugDestination(const char* debugVariable, std::span<const GuardedFile> guarded) {
  const char* path = std::getenv(debugVariable);
  if (path != nullptr && path[0] != '\0') {
    const int debugFile = linux_io::openDebugFile(path, guarded);
    if (debugFile >= 0) return debugFile;
  }
  return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}

void pointAt(int destination, int standardDescriptor, int kept) {
  if (kept != standardDescriptor) ::dup2(destination, standardDescriptor);
}

}  // namespace linux_standard_streams

bool writeStandard(StandardStream stream, std::string_view bytes) {
  const bool output = stream == StandardStream::output;
  const int standard = output ? linux_io::standardOutput : linux_io::standardError;
  const int descriptor =
      output ? linux_standard_streams::libraryOutput : linux_standard_streams::libraryError;
  // Held on /dev/null since the start, a closed stream would swallow a score
  // or a message and report it delivered.
  return linux_start::wasOpenAtStart(standard) &&
         linux_io::writeAll(descriptor, bytes, linux_io::WhenFull::wait);
}

void divertStandardStreams(const char* debugVariable, std::span<const GuardedFile> guarded,
                           DivertedStreams diverted) {
  if (diverted == DivertedStreams::outputAndError) {
    linux_standard_streams::libraryOutput =
        linux_standard_streams::keptApart(linux_io::standardOutput);
  }
  linux_standard_streams::libraryError = linux_standard_streams::keptApart(linux_io::standardError);
  const int destination = linux_standard_streams::debugDestination(debugVariable, guarded);
  if (destination < 0) return;
  linux_standard_streams::pointAt(destination, linux_io::standardOutput,
                                  linux_standard_streams::libraryOutput);
  linux_standard_streams::pointAt(destination, linux_io::standardError,
                                  linux_standard_streams::libraryError);
  ::close(destination);
}

OpenedFile openStandardInput() {
  // Held on /dev/null since the start, a closed standard input would read as
  // an empty output and blame the contestant for the judge's slip.
  if (!linux_start::wasOpenAtStart(linux_io::standardInput))
    return {noFile, OpenFailure::refused, {}};
  return {linux_io::standardInput, OpenFailure::none,
          linux_io::identityOf(linux_io::standardInput)};
}

}  // namespace checking::detail::platform

#endif  // !defined(_WIN32)
