#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

int argumentCount = 0;
char** arguments = nullptr;

constexpr int standardDescriptors = 3;

// A checker started with standard input, output or error closed would hand
// those numbers to the files it opens, and a report meant for standard error
// would land in a checked file. Holding them on /dev/null prevents that.
void occupyStandardDescriptors() {
  for (int descriptor = 0; descriptor < standardDescriptors; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) >= 0) continue;
    const int placeholder = ::open("/dev/null", O_RDWR);
    if (placeholder >= standardDescriptors) ::close(placeholder);
  }
}

}  // namespace

void recordCommandLine(int argc, char** argv) {
  occupyStandardDescriptors();
  // A report written to a pipe that nobody reads any more must fail quietly,
  // not end the process by a signal and take the verdict's exit status with it.
  ::signal(SIGPIPE, SIG_IGN);
  argumentCount = argc;
  arguments = argv;
}

int parameterCount() { return argumentCount > 0 ? argumentCount - 1 : 0; }

const char* parameter(int index) {
  if (index < 0 || index >= argumentCount || arguments[index] == nullptr) return "";
  return arguments[index];
}

void endProcess(std::uint8_t status) { ::_exit(status); }

}  // namespace platform
