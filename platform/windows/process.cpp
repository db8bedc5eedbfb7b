#if defined(_WIN32)

#include "platform/process.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string_view>

#include "checking/detail/win32.h"
#include "platform/windows/command_line.h"
#include "platform/windows/wide_names.h"

namespace checking::detail::platform {
namespace windows_process {

// The command line as Windows keeps it, in UTF-16, so that a Cyrillic name
// arrives whatever the system's ANSI code page; the C runtime's argv would
// have lost what that code page lacks. A longer line than Windows makes
// cannot be split and reads as a bad command line.
std::array<wchar_t, windows_command_line::splitRoom> wideParameters;

// The parameters in UTF-8, one after another, each ended by a NUL. A UTF-16
// unit takes at most three bytes (a pair of them, four), so this holds them.
std::array<char, 4 * (windows_names::maxWideText + 1)> parameterText;
int argumentCount = 0;
bool commandLineRecorded = false;

// An empty command line names the program by its file, as it does for
// CommandLineToArgvW. Returns the count of parameters, 0 when they cannot be
// taken.
std::size_t splitWideParameters() {
  const std::wstring_view line = ::GetCommandLineW();
  if (!line.empty()) return windows_command_line::splitCommandLine(line, wideParameters);
  const DWORD length = ::GetModuleFileNameW(nullptr, wideParameters.data(),
                                            static_cast<DWORD>(wideParameters.size()));
  return length > 0 && length < wideParameters.size() ? 1 : 0;
}

// Returns the count, 0 when the line cannot be taken, which reads as a bad
// command line: a failure of the check.
int takeCommandLine() {
  const std::size_t count = splitWideParameters();
  const wchar_t* wide = wideParameters.data();
  std::size_t used = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, parameterText.data() + used,
                              static_cast<int>(parameterText.size() - used), nullptr, nullptr);
    if (length == 0) return 0;
    used += static_cast<std::size_t>(length);
    wide += std::wcslen(wide) + 1;
  }
  return static_cast<int>(count);
}

OtherEndHandler otherEndHandler = nullptr;

void onExit() { otherEndHandler(OtherEnd::exited); }

[[noreturn]] void onTerminate() {
  otherEndHandler(OtherEnd::terminated);
  std::abort();
}

void onAbortSignal(int /*signal*/) {
  otherEndHandler(OtherEnd::aborted);
  // The C runtime has reset the handler before calling it: the abort goes on
  // as it would have.
  std::raise(SIGABRT);
}

}  // namespace windows_process

void recordCommandLine(int /*argc*/, char** /*argv*/) {
  // A checker runs unattended: no dialog box may wait for a judge's click,
  // neither for a drive without a disk nor for a crash.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX | SEM_NOGPFAULTERRORBOX);
  windows_process::argumentCount = windows_process::takeCommandLine();
  windows_process::commandLineRecorded = true;
}

bool commandLineRecorded() { return windows_process::commandLineRecorded; }

int parameterCount() {
  return windows_process::argumentCount > 0 ? windows_process::argumentCount - 1 : 0;
}

const char* parameter(int index) {
  if (index < 0 || index >= windows_process::argumentCount) return "";
  const char* text = windows_process::parameterText.data();
  for (int skipped = 0; skipped < index; ++skipped) text += std::strlen(text) + 1;
  return text;
}

// ExitProcess may run the C runtime's exit tables, and the guard's handler
// with them: by then a verdict was given, and the handler does nothing.
void endProcess(std::uint8_t status) { ::ExitProcess(status); }

void guardExit(OtherEndHandler handler) {
  windows_process::otherEndHandler = handler;
  std::atexit(windows_process::onExit);
}

void guardProcessEnd(OtherEndHandler handler) {
  guardExit(handler);
  // quick_exit is in the universal C runtime only: with the older one there
  // is none to guard.
#if defined(_UCRT) || defined(_MSC_VER)
  ::at_quick_exit(windows_process::onExit);
#endif
  std::set_terminate(windows_process::onTerminate);
  std::signal(SIGABRT, windows_process::onAbortSignal);
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
