// The process: its command line and its one way out.
#pragma once

#include <cstdint>

namespace checking::detail::platform {

// Called by the program entry before anything else.
void recordCommandLine(int argc, char** argv);

// Whether recordCommandLine has been called.
bool commandLineRecorded();

// The number of parameters, not counting the program itself.
int parameterCount();

// Parameter `index` in the system's character set; 0 is the program's own path.
const char* parameter(int index);

[[noreturn]] void endProcess(std::uint8_t status);

// The ways a process can end other than through endProcess.
enum class OtherEnd : std::uint8_t {
  exited,      // main returned, or exit or quick_exit was called
  terminated,  // std::terminate, for an uncaught exception or called directly
  aborted,     // abort, a failed assert: SIGABRT
};

using OtherEndHandler = void (*)(OtherEnd end);

// From now on `handler` is called on each such end, before anything else
// happens there; for `aborted` it runs in the signal's handler. It either ends
// the process through endProcess or returns, and then the end takes its own
// course (an abort is still an abort).
void guardProcessEnd(OtherEndHandler handler);

// Only the `exited` end of guardProcessEnd, and callable before main: it
// costs no more than registering an exit handler, so a program may take it
// at start, before its command line is recorded.
void guardExit(OtherEndHandler handler);

}  // namespace checking::detail::platform
