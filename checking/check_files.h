// The files of one check: the three checked streams, alive from start-up to
// the end of the process.
#pragma once

#include <array>

#include "checking/check_stream.h"
#include "checking/protocol.h"
#include "platform/files.h"

namespace checking::detail {

// Recorded before the first file is opened: a file that is never opened (the
// answer, after a missing output) is still a checked file.
void nameCheckedFiles(const CheckedFiles& files);

// Kept as a checked file is opened, so that no later name of another file
// can stand in for it.
void keepIdentity(StreamRole role, const detail::platform::FileIdentity& identity);

// The checked files, which no file the check writes may be: each by the
// identity kept from its open, else, never opened, by its name.
std::array<detail::platform::GuardedFile, 3> guardedCheckedFiles();

void closeCheckedFiles();

}  // namespace checking::detail
