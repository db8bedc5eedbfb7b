// Handles as the Windows layer uses them: writing until all is written, the
// one loop every writer of the layer goes through, and who the file behind a
// handle is.
#pragma once

#if defined(_WIN32)

#include <span>
#include <string_view>

#include "checking/detail/win32.h"
#include "platform/files.h"

namespace checking::detail::platform::windows_io {

// False when the handle took less than all of `bytes`.
[[nodiscard]] bool writeAll(HANDLE handle, std::string_view bytes);

// The identity of a file on a disk; none for anything else (a pipe, a
// console), unknown when the system will not tell.
FileIdentity identityOf(HANDLE handle);

// The debug file at `path`, created or emptied, not inheritable: a regular
// disk file that is none of `guarded` and no symbolic link or other reparse
// point, so that a link left in its place cannot lead a program's own text
// into another file. INVALID_HANDLE_VALUE when there is no such file.
HANDLE openDebugFile(const char* path, std::span<const GuardedFile> guarded);

}  // namespace checking::detail::platform::windows_io

#endif  // defined(_WIN32)
