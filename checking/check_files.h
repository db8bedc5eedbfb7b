// The files of one check: the three checked streams, alive from start-up to
// the end of the process.
#pragma once

#include <array>
#include <cstdint>

#include "checking/check_stream.h"
#include "checking/protocol.h"
#include "platform/files.h"

namespace checking {

// Recorded before the first file is opened: a file that is never opened (the
// answer, after a missing output) is still a checked file.
void nameCheckedFiles(const CheckedFiles& files);

// The checked files, which no file the check writes may be: each by its
// handle while it is open, else by its name.
std::array<platform::GuardedFile, 3> guardedCheckedFiles();

void closeCheckedFiles();

}  // namespace checking
