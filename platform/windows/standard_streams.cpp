#if defined(_WIN32)

#include "platform/standard_streams.h"

#include "checking/detail/win32.h"
#include "platform/files.h"
#include "platform/windows/handles.h"

namespace checking::detail::platform {
namespace windows_standard_handles {

// No handle at all when the process was started without the stream.
bool isHandle(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace windows_standard_handles

bool writeStandard(StandardStream stream, std::string_view bytes) {
  const HANDLE handle =
      ::GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  return windows_standard_handles::isHandle(handle) && windows_io::writeAll(handle, bytes);
}

// The C runtime's standard output and error are its own descriptors, bound
// at its start to the handles it found; Win32 cannot point them elsewhere,
// so a program's own text goes where the process's handles lead.
void divertStandardStreams(const char*, std::span<const GuardedFile>) {}

OpenedFile openStandardInput() {
  // An absent standard input is not an empty one: reading it as empty would
  // blame the contestant for the judge's slip.
  const HANDLE handle = ::GetStdHandle(STD_INPUT_HANDLE);
  if (!windows_standard_handles::isHandle(handle)) return {noFile, OpenFailure::refused, {}};
  return {reinterpret_cast<FileHandle>(handle), OpenFailure::none, windows_io::identityOf(handle)};
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
