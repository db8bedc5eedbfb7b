#if defined(_WIN32)

#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "checking/detail/win32.h"
#include "platform/files.h"
#include "platform/windows/handles.h"

namespace checking::detail::platform {
namespace windows_standard_handles {

// No handle at all when the process was started without the stream.
bool isHandle(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// The C runtime's descriptors of standard output and standard error.
constexpr int runtimeOutput = 1;
constexpr int runtimeError = 2;

// A stream as the library writes it: on the process's handle until
// divertStandardStreams keeps it apart, then on `handle`, none when the
// process was started without the stream.
struct LibraryStream {
  DWORD standard;
  int runtimeDescriptor;
  bool keptApart = false;
  HANDLE handle = nullptr;
};

LibraryStream libraryOutput{STD_OUTPUT_HANDLE, runtimeOutput};
LibraryStream libraryError{STD_ERROR_HANDLE, runtimeError};

LibraryStream& libraryStream(StandardStream stream) {
  return stream == StandardStream::output ? libraryOutput : libraryError;
}

HANDLE handleOf(const LibraryStream& stream) {
  return stream.keptApart ? stream.handle : ::GetStdHandle(stream.standard);
}

// A handle of the library's own, not inherited by any program the checker
// starts; a stream started without a handle stays without one, and one that
// cannot be duplicated stays the library's and the program's both.
void keepApart(LibraryStream& stream) {
  const HANDLE standard = ::GetStdHandle(stream.standard);
  const HANDLE process = ::GetCurrentProcess();
  if (!isHandle(standard)) {
    stream.keptApart = true;
    return;
  }
  stream.keptApart = ::DuplicateHandle(process, standard, process, &stream.handle, 0, FALSE,
                                       DUPLICATE_SAME_ACCESS) != 0;
}

constexpr const wchar_t* nullDevice = L"NUL";

HANDLE debugDestination(const char* debugVariable, std::span<const GuardedFile> guarded) {
  const char* path = std::getenv(debugVariable);
  if (path != nullptr && path[0] != '\0') {
    const HANDLE debugFile = windows_io::openDebugFile(path, guarded);
    if (isHandle(debugFile)) return debugFile;
  }
  return ::CreateFileW(nullDevice, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// What the program wrote before start-up still goes where it was written.
void flushProgramStreams() {
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  std::fflush(stdout);
  std::fflush(stderr);
}

// The mode the C runtime writes a descriptor in (text, binary, a wide text),
// which its own reports rely on: a failed assert's report is wide text,
// narrowed only on a descriptor in text mode. The runtime tells it only by
// setting another, which the descriptor about to be replaced can take.
// Text, the runtime's own default, for a descriptor it has not opened.
int runtimeMode(int runtimeDescriptor) {
  const int mode = ::_setmode(runtimeDescriptor, _O_TEXT);
  return mode >= 0 ? mode : _O_TEXT;
}

// The C runtime's descriptor takes a handle of its own, which it closes
// when it is pointed elsewhere, and keeps the mode it was written in.
void pointRuntimeAt(HANDLE destination, int runtimeDescriptor) {
  const HANDLE process = ::GetCurrentProcess();
  HANDLE runtimeHandle = nullptr;
  if (!::DuplicateHandle(process, destination, process, &runtimeHandle, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
    return;
  const int descriptor = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(runtimeHandle), 0);
  if (descriptor < 0) {
    ::CloseHandle(runtimeHandle);
    return;
  }
  const int mode = runtimeMode(runtimeDescriptor);
  ::_dup2(descriptor, runtimeDescriptor);
  ::_setmode(runtimeDescriptor, mode);
  ::_close(descriptor);
}

// The C runtime makes a descriptor's handle the process's own as it sets it:
// the process's standard handle is set after it, to the destination itself.
void pointAt(HANDLE destination, const LibraryStream& stream) {
  if (!stream.keptApart) return;
  pointRuntimeAt(destination, stream.runtimeDescriptor);
  ::SetStdHandle(stream.standard, destination);
}

}  // namespace windows_standard_handles

bool writeStandard(StandardStream stream, std::string_view bytes) {
  const HANDLE handle =
      windows_standard_handles::handleOf(windows_standard_handles::libraryStream(stream));
  return windows_standard_handles::isHandle(handle) && windows_io::writeAll(handle, bytes);
}

// The destination stays open for the rest of the process: it is the
// process's standard output and standard error from then on.
void divertStandardStreams(const char* debugVariable, std::span<const GuardedFile> guarded,
                           DivertedStreams diverted) {
  windows_standard_handles::flushProgramStreams();
  if (diverted == DivertedStreams::outputAndError) {
    windows_standard_handles::keepApart(windows_standard_handles::libraryOutput);
  } else {
    // The program's own standard output is a partner's pipe or a test: LF
    // stays LF.
    ::_setmode(windows_standard_handles::runtimeOutput, _O_BINARY);
  }
  windows_standard_handles::keepApart(windows_standard_handles::libraryError);
  const HANDLE destination = windows_standard_handles::debugDestination(debugVariable, guarded);
  if (!windows_standard_handles::isHandle(destination)) return;
  windows_standard_handles::pointAt(destination, windows_standard_handles::libraryOutput);
  windows_standard_handles::pointAt(destination, windows_standard_handles::libraryError);
}

OpenedFile openStandardInput() {
  // An absent standard input is not an empty one: reading it as empty would
  // blame the contestant for the judge's slip.
  const HANDLE handle = ::GetStdHandle(STD_INPUT_HANDLE);
  if (!windows_standard_handles::isHandle(handle)) return {noFile, OpenFailure::refused, {}};
  return {reinterpret_cast<FileHandle>(handle), OpenFailure::none, windows_io::identityOf(handle)};
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
