#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstddef>

#include "platform/linux/descriptors.h"
#include "platform/linux/start_state.h"

namespace platform {
namespace {

int argumentCount = 0;
char** arguments = nullptr;
std::array<bool, linux_io::standardDescriptors> openAtStart{};

// A checker started with standard input, output or error closed would hand
// those numbers to the files it opens, and a report meant for standard error
// would land in a checked file. Holding them on /dev/null prevents that.
void occupyStandardDescriptors() {
  for (int descriptor = 0; descriptor < linux_io::standardDescriptors; ++descriptor) {
    openAtStart[static_cast<std::size_t>(descriptor)] = ::fcntl(descriptor, F_GETFD) >= 0;
    if (openAtStart[static_cast<std::size_t>(descriptor)]) continue;
    const int placeholder = ::open("/dev/null", O_RDWR);
    if (placeholder >= linux_io::standardDescriptors) ::close(placeholder);
  }
}

}  // namespace

void recordCommandLine(int argc, char** argv) {
  occupyStandardDescriptors();
  // A report written to a pipe that nobody reads any more must fail quietly,
  // not end the process by a signal and take the verdict's exit status with it.
  ::signal(SIGPIPE, SIG_IGN);
  // The same for a result file past the file-size limit: killed there, the
  // checker would leave the lines it got out as if they were the verdict.
  ::signal(SIGXFSZ, SIG_IGN);
  // Started in the background of a terminal with `stty tostop`, the checker
  // would be stopped by its report and never finish; reading the terminal
  // there, by its first read. Ignored, the read fails instead, and so does
  // the check.
  ::signal(SIGTTOU, SIG_IGN);
  ::signal(SIGTTIN, SIG_IGN);
  argumentCount = argc;
  arguments = argv;
}

int parameterCount() { return argumentCount > 0 ? argumentCount - 1 : 0; }

const char* parameter(int index) {
  if (index < 0 || index >= argumentCount || arguments[index] == nullptr) return "";
  return arguments[index];
}

void endProcess(std::uint8_t status) { ::_exit(status); }

bool linux_start::wasOpenAtStart(int standardDescriptor) {
  return openAtStart[static_cast<std::size_t>(standardDescriptor)];
}

}  // namespace platform
