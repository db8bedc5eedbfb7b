// What the Win32 file errors mean for a checked file, apart from the calls
// that meet them so that the mapping can be tested on its own.
#pragma once

#if defined(_WIN32)

#include <cstdint>

#include "platform/files.h"

namespace checking::detail::platform::windows_files {

// Why CreateFileW refused a checked file, by its error code and whether the
// name is a directory: as on Linux, only a name that leads to no file is
// missing, and a directory, which Windows refuses to open as a file with an
// access error, counts as missing too. Anything else is refused.
OpenFailure openFailureOf(std::uint32_t error, bool directory);

// Whether a failed ReadFile has met the end of the data rather than an
// error: a pipe reports its writer's close as a broken pipe.
bool readMetEnd(std::uint32_t error);

}  // namespace checking::detail::platform::windows_files

#endif  // defined(_WIN32)
