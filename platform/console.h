// The console report's way to the screen: the judge's terminal when there is
// one, never the process's standard output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace checking::detail::platform {

// The longest text writeConsole shows at once; the rest is cut off.
inline constexpr std::size_t consoleTextCapacity = 256;

// Selects the foreground colour by its index in the 16-colour text palette;
// the background is kept.
void setConsoleColour(std::uint8_t paletteIndex);

// Writes CP866 text at the cursor, every control byte shown as a glyph; it is
// on the screen once the tone sounds or the report ends.
void writeConsole(std::string_view cp866Text);

// Writes the system's own line end: carriage return and line feed (or what
// the bound of a text left of them), obeyed as cursor moves.
void writeConsoleLineEnd(std::string_view lineEnd);

// Sounds a tone for the given time and silences it again.
void soundTone(unsigned frequencyHz, unsigned milliseconds);

// Ends the report: all of it is on the screen, and the console shows the
// colours it showed before the report.
void endConsoleReport();

}  // namespace checking::detail::platform
