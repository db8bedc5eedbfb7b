#if defined(_WIN32)

#include "platform/windows/file_errors.h"

#include "checking/detail/win32.h"

namespace checking::detail::platform::windows_files {

OpenFailure openFailureOf(std::uint32_t error, bool directory) {
  // ERROR_PATH_NOT_FOUND: a folder of the path is not there, so the file is
  // not there either.
  const bool notThere = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  return notThere || directory ? OpenFailure::missing : OpenFailure::refused;
}

bool readMetEnd(std::uint32_t error) { return error == ERROR_BROKEN_PIPE; }

}  // namespace checking::detail::platform::windows_files

#endif  // defined(_WIN32)
