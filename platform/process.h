// The process: its command line and its one way out.
#pragma once

#include <cstdint>

namespace platform {

// Called by the program entry before anything else.
void recordCommandLine(int argc, char** argv);

// The number of parameters, not counting the program itself.
int parameterCount();

// Parameter `index` in the system's character set; 0 is the program's own path.
const char* parameter(int index);

[[noreturn]] void endProcess(std::uint8_t status);

}  // namespace platform
