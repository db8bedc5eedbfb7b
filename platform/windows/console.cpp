#if defined(_WIN32)

#include "platform/console.h"

#include <array>

#include "checking/detail/win32.h"
#include "platform/windows/console_text.h"
#include "platform/windows/handles.h"
#include "text/terminal_text.h"

namespace checking::detail::platform {
namespace windows_screen {

struct Screen {
  HANDLE console = INVALID_HANDLE_VALUE;  // the process's console, when it has one
  bool colour = false;
  WORD startAttributes = 0;  // what the console showed before the report
  WORD attributes = 0;
  bool coloursChanged = false;
};

// The common convention: a non-empty NO_COLOR switches colour off.
bool noColourAsked() {
  // The size asked for counts the closing NUL: 1 for an empty value, 0 when unset.
  return ::GetEnvironmentVariableW(L"NO_COLOR", nullptr, 0) > 1;
}

// The judge's screen is the process's console, even with standard error
// redirected; without one the report goes to standard error, never to
// standard output, which a judge may capture as part of the contestant's run.
Screen openScreen() {
  Screen screen;
  const HANDLE console =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return screen;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(console, &info)) {
    ::CloseHandle(console);
    return screen;
  }
  screen.console = console;
  screen.colour = !noColourAsked();
  screen.startAttributes = screen.attributes = info.wAttributes;
  return screen;
}

Screen openedScreen;
bool screenOpened = false;

// Opened on the first report only, so that a check that writes a result file
// never touches the console.
Screen& screen() {
  if (!screenOpened) {
    openedScreen = openScreen();
    screenOpened = true;
  }
  return openedScreen;
}

bool hasConsole() { return screen().console != INVALID_HANDLE_VALUE; }

// Nothing is left to tell a console that cannot be written to.
void writeWide(const wchar_t* text, std::size_t length) {
  while (length > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(length);
    if (!::WriteConsoleW(screen().console, text, chunk, &written, nullptr) || written == 0) return;
    text += written;
    length -= written;
  }
}

void writeStandardError(std::string_view bytes) {
  static_cast<void>(windows_io::writeAll(::GetStdHandle(STD_ERROR_HANDLE), bytes));
}

}  // namespace windows_screen

void setConsoleColour(std::uint8_t paletteIndex) {
  if (!windows_screen::hasConsole() || !windows_screen::screen().colour) return;
  windows_screen::Screen& shown = windows_screen::screen();
  shown.attributes = windows_console::withForeground(shown.attributes, paletteIndex);
  shown.coloursChanged = true;
  ::SetConsoleTextAttribute(shown.console, shown.attributes);
}

void writeConsole(std::string_view cp866Text) {
  cp866Text = cp866Text.substr(0, consoleTextCapacity);
  if (windows_screen::hasConsole()) {
    std::array<wchar_t, consoleTextCapacity> wide;
    windows_screen::writeWide(wide.data(), windows_console::consoleTextOf(cp866Text, wide.data()));
    return;
  }
  // Standard error is read by programs, which take UTF-8 as on Linux.
  std::array<char, consoleTextCapacity * text::terminalBytesPerChar> rendered;
  windows_screen::writeStandardError(std::string_view(
      rendered.data(),
      text::renderForTerminal(cp866Text, text::TerminalCharset::utf8, rendered.data())));
}

void writeConsoleLineEnd(std::string_view lineEnd) {
  lineEnd = lineEnd.substr(0, consoleTextCapacity);
  if (!windows_screen::hasConsole()) return windows_screen::writeStandardError(lineEnd);
  // Carriage return and line feed are the same units in UTF-16, and the
  // console obeys them.
  std::array<wchar_t, consoleTextCapacity> wide;
  std::size_t length = 0;
  for (const char c : lineEnd) wide[length++] = static_cast<wchar_t>(c);
  windows_screen::writeWide(wide.data(), length);
}

void soundTone(unsigned frequencyHz, unsigned milliseconds) {
  // The speaker is the machine's, not the console's: it sounds either way.
  ::Beep(frequencyHz, milliseconds);
}

void endConsoleReport() {
  // Without a colour change the console may never have been opened, and is
  // not opened now.
  if (windows_screen::openedScreen.coloursChanged) {
    ::SetConsoleTextAttribute(windows_screen::openedScreen.console,
                              windows_screen::openedScreen.startAttributes);
  }
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
