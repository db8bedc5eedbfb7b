#if !defined(_WIN32)

#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <exception>

#include "platform/linux/descriptors.h"
#include "platform/linux/start_state.h"

namespace checking::detail::platform {
namespace linux_process {

int argumentCount = 0;
char** arguments = nullptr;
std::array<bool, linux_io::standardDescriptors> openAtStart{};
bool commandLineRecorded = false;

// A checker started with standard input, output or error closed would hand
// those numbers to the files it opens, and a report meant for standard error
// would land in a checked file. Holding them on /dev/null prevents that.
// One poll asks after all three at once (a closed one comes back invalid),
// where a question apiece would cost a system call apiece on every check.
void occupyStandardDescriptors() {
  std::array<pollfd, linux_io::standardDescriptors> asked{};
  for (int descriptor = 0; descriptor < linux_io::standardDescriptors; ++descriptor) {
    asked[static_cast<std::size_t>(descriptor)].fd = descriptor;
  }
  const bool answered = linux_io::retryingInterrupted(
                            [&asked] { return ::poll(asked.data(), asked.size(), 0); }) >= 0;
  for (int descriptor = 0; descriptor < linux_io::standardDescriptors; ++descriptor) {
    const auto index = static_cast<std::size_t>(descriptor);
    openAtStart[index] =
        answered ? (asked[index].revents & POLLNVAL) == 0 : ::fcntl(descriptor, F_GETFD) >= 0;
    if (openAtStart[index]) continue;
    const int placeholder =
        linux_io::retryingInterrupted([] { return ::open("/dev/null", O_RDWR); });
    if (placeholder >= linux_io::standardDescriptors) ::close(placeholder);
  }
}

// A report written to a pipe that nobody reads any more must fail quietly,
// not end the process by a signal and take the verdict's exit status with it.
// The same for a result file past the file-size limit: killed there, the
// checker would leave the lines it got out as if they were the verdict.
// Started in the background of a terminal with `stty tostop`, the checker
// would be stopped by its report and never finish; reading the terminal
// there, by its first read. Blocked, these signals do what ignored ones do
// (the write fails with EPIPE or EFBIG, the terminal lets a background write
// through and fails a background read), and one call blocks them all.
void holdEndingSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : {SIGPIPE, SIGXFSZ, SIGTTOU, SIGTTIN}) sigaddset(&held, signal);
  ::sigprocmask(SIG_BLOCK, &held, nullptr);
}

OtherEndHandler otherEndHandler = nullptr;

void onExit() { otherEndHandler(OtherEnd::exited); }

[[noreturn]] void onTerminate() {
  otherEndHandler(OtherEnd::terminated);
  std::abort();
}

void onAbortSignal(int /*signal*/) {
  otherEndHandler(OtherEnd::aborted);
  // Back from the handler, the signal ends the process as it would have: the
  // raise waits while the signal is blocked, until this handler returns.
  ::signal(SIGABRT, SIG_DFL);
  ::raise(SIGABRT);
}

}  // namespace linux_process

void recordCommandLine(int argc, char** argv) {
  linux_process::occupyStandardDescriptors();
  linux_process::holdEndingSignals();
  linux_process::argumentCount = argc;
  linux_process::arguments = argv;
  linux_process::commandLineRecorded = true;
}

bool commandLineRecorded() { return linux_process::commandLineRecorded; }

int parameterCount() {
  return linux_process::argumentCount > 0 ? linux_process::argumentCount - 1 : 0;
}

const char* parameter(int index) {
  if (index < 0 || index >= linux_process::argumentCount ||
      linux_process::arguments[index] == nullptr)
    return "";
  return linux_process::arguments[index];
}

// _exit, not exit: the exit handlers, the guard's among them, are for ends
// that no verdict decided.
void endProcess(std::uint8_t status) { ::_exit(status); }

void guardExit(OtherEndHandler handler) {
  linux_process::otherEndHandler = handler;
  std::atexit(linux_process::onExit);
}

void guardProcessEnd(OtherEndHandler handler) {
  guardExit(handler);
  std::at_quick_exit(linux_process::onExit);
  std::set_terminate(linux_process::onTerminate);
  struct sigaction onAbort = {};
  onAbort.sa_handler = linux_process::onAbortSignal;
  sigemptyset(&onAbort.sa_mask);
  ::sigaction(SIGABRT, &onAbort, nullptr);
}

bool linux_start::wasOpenAtStart(int standardDescriptor) {
  // A check that ends before startup (a stream read too early) has opened
  // nothing yet: the descriptors are still as the process got them.
  if (!linux_process::commandLineRecorded) return ::fcntl(standardDescriptor, F_GETFD) >= 0;
  return linux_process::openAtStart[static_cast<std::size_t>(standardDescriptor)];
}

}  // namespace checking::detail::platform

#endif  // !defined(_WIN32)
