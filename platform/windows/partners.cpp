#if defined(_WIN32)

#include "platform/partners.h"

#include <algorithm>

#include "checking/detail/win32.h"
#include "platform/windows/handles.h"
#include "platform/windows/wide_names.h"

namespace checking::detail::platform {

// A pipe in its ordinary (blocking) mode waits inside WriteFile; one set to
// PIPE_NOWAIT takes nothing, and says so with a count of 0. A pipe whose
// reader has closed it refuses the write with ERROR_NO_DATA or
// ERROR_BROKEN_PIPE; under Wine, a Linux pipe's EPIPE comes as
// ERROR_PIPE_NOT_CONNECTED.
PartnerWrite writePartner(FileHandle file, const std::uint8_t* bytes, std::size_t size) {
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  DWORD written = 0;
  if (::WriteFile(reinterpret_cast<HANDLE>(file), bytes, wanted, &written, nullptr)) {
    if (written == 0) return {WriteOutcome::full, 0};
    return {WriteOutcome::written, written};
  }
  const DWORD error = ::GetLastError();
  if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED)
    return {WriteOutcome::gone, 0};
  return {WriteOutcome::failed, 0};
}

FileHandle standardOutputPartner() {
  return reinterpret_cast<FileHandle>(::GetStdHandle(STD_OUTPUT_HANDLE));
}

// A named pipe's client end, or any file there to be written.
OpenedFile openPartnerForWriting(const char* path) {
  windows_names::WidePath widePath;
  if (!windows_names::win32PathOf(path, widePath)) return {noFile, OpenFailure::refused, {}};
  const HANDLE handle = ::CreateFileW(widePath.data(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {noFile, missing ? OpenFailure::missing : OpenFailure::refused, {}};
  }
  return {reinterpret_cast<FileHandle>(handle), OpenFailure::none, windows_io::identityOf(handle)};
}

// Windows has no wait for room in a pipe: the time slice is given up, and
// the write is tried again.
bool waitUntilWritable(FileHandle /*file*/) {
  ::Sleep(0);
  return true;
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
