#if defined(_WIN32)

#include "platform/windows/console_text.h"

#include <array>

#include "checking/detail/win32.h"
#include "text/terminal_text.h"

namespace checking::detail::platform::windows_console {
namespace attributes {

constexpr WORD foregroundBits =
    FOREGROUND_BLUE | FOREGROUND_GREEN | FOREGROUND_RED | FOREGROUND_INTENSITY;

// The console's attribute for each colour of the 16-colour text palette.
constexpr std::array<WORD, 16> foregroundOfPalette = {
    0,                                                                           // black
    FOREGROUND_BLUE,                                                             // blue
    FOREGROUND_GREEN,                                                            // green
    FOREGROUND_GREEN | FOREGROUND_BLUE,                                          // cyan
    FOREGROUND_RED,                                                              // red
    FOREGROUND_RED | FOREGROUND_BLUE,                                            // magenta
    FOREGROUND_RED | FOREGROUND_GREEN,                                           // brown
    FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE,                         // light grey
    FOREGROUND_INTENSITY,                                                        // dark grey
    FOREGROUND_INTENSITY | FOREGROUND_BLUE,                                      // light blue
    FOREGROUND_INTENSITY | FOREGROUND_GREEN,                                     // light green
    FOREGROUND_INTENSITY | FOREGROUND_GREEN | FOREGROUND_BLUE,                   // light cyan
    FOREGROUND_INTENSITY | FOREGROUND_RED,                                       // light red
    FOREGROUND_INTENSITY | FOREGROUND_RED | FOREGROUND_BLUE,                     // light magenta
    FOREGROUND_INTENSITY | FOREGROUND_RED | FOREGROUND_GREEN,                    // yellow
    FOREGROUND_INTENSITY | FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE,  // white
};

}  // namespace attributes

std::uint16_t withForeground(std::uint16_t current, std::uint8_t paletteIndex) {
  const WORD foreground =
      attributes::foregroundOfPalette[paletteIndex % attributes::foregroundOfPalette.size()];
  return static_cast<std::uint16_t>((current & ~attributes::foregroundBits) | foreground);
}

std::size_t consoleTextOf(std::string_view cp866Text, wchar_t* out) {
  std::size_t length = 0;
  for (const char c : cp866Text) {
    out[length++] = static_cast<wchar_t>(text::shownCodePoint(static_cast<std::uint8_t>(c)));
  }
  return length;
}

}  // namespace checking::detail::platform::windows_console

#endif  // defined(_WIN32)
