// The console's view of the report: colours as the console's own character
// attributes, text as the UTF-16 that WriteConsoleW shows whatever the
// console's code page is.
#pragma once

#if defined(_WIN32)

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace checking::detail::platform::windows_console {

// `current` with its foreground replaced by the palette colour; the
// background and every other bit are kept.
std::uint16_t withForeground(std::uint16_t current, std::uint8_t paletteIndex);

// Writes the UTF-16 form of `cp866Text` into `out`, one unit a byte, every
// control byte, carriage return and line feed included, as its glyph, and
// returns its length.
std::size_t consoleTextOf(std::string_view cp866Text, wchar_t* out);

}  // namespace checking::detail::platform::windows_console

#endif  // defined(_WIN32)
