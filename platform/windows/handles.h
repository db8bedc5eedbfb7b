// Handles as the Windows layer uses them: writing until all is written, the
// one loop every writer of the layer goes through, and who the file behind a
// handle is.
#pragma once

#if defined(_WIN32)

#include <string_view>

#include "checking/detail/win32.h"
#include "platform/files.h"

namespace checking::detail::platform::windows_io {

// False when the handle took less than all of `bytes`.
[[nodiscard]] bool writeAll(HANDLE handle, std::string_view bytes);

// The identity of a file on a disk; none for anything else (a pipe, a
// console), unknown when the system will not tell.
FileIdentity identityOf(HANDLE handle);

}  // namespace checking::detail::platform::windows_io

#endif  // defined(_WIN32)
