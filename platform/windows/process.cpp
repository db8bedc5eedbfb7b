#include "platform/process.h"

#include <array>
#include <cstring>

#include "platform/windows/wide_names.h"
#include "platform/windows/win32.h"
// After windows.h, which it needs.
#include <shellapi.h>

#if defined(_MSC_VER)
#pragma comment(lib, "shell32.lib")  // CommandLineToArgvW
#endif

namespace platform {
namespace {

// The parameters in UTF-8, one after another, each ended by a NUL. A UTF-16
// unit takes at most three bytes (a pair of them, four), and there are fewer
// parameters than units, so this holds the longest command line.
std::array<char, 4 * (windows_names::maxWideText + 1)> parameterText;
int argumentCount = 0;

// The command line as Windows keeps it, in UTF-16, so that a Cyrillic name
// arrives whatever the system's ANSI code page; the C runtime's argv would
// have lost what that code page lacks. Returns the count, 0 when the line
// cannot be taken, which reads as a bad command line: a failure of the check.
int takeCommandLine() {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return 0;
  std::size_t used = 0;
  for (int index = 0; index < count; ++index) {
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, parameterText.data() + used,
                              static_cast<int>(parameterText.size() - used), nullptr, nullptr);
    if (length == 0) {
      count = 0;
      break;
    }
    used += static_cast<std::size_t>(length);
  }
  ::LocalFree(wide);
  return count;
}

}  // namespace

void recordCommandLine(int /*argc*/, char** /*argv*/) {
  // A checker runs unattended: no dialog box may wait for a judge's click,
  // neither for a drive without a disk nor for a crash.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX | SEM_NOGPFAULTERRORBOX);
  argumentCount = takeCommandLine();
}

int parameterCount() { return argumentCount > 0 ? argumentCount - 1 : 0; }

const char* parameter(int index) {
  if (index < 0 || index >= argumentCount) return "";
  const char* text = parameterText.data();
  for (int skipped = 0; skipped < index; ++skipped) text += std::strlen(text) + 1;
  return text;
}

void endProcess(std::uint8_t status) { ::ExitProcess(status); }

}  // namespace platform
