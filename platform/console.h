// The console report's way to the screen: the judge's terminal when there is
// one, never the process's standard output.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Selects the foreground colour by its index in the 16-colour text palette;
// the background is kept.
void setConsoleColour(std::uint8_t paletteIndex);

// Writes CP866 text at the cursor; it is on the screen when this returns.
void writeConsole(std::string_view cp866Text);

// Sounds a tone for the given time and silences it again.
void soundTone(unsigned frequencyHz, unsigned milliseconds);

}  // namespace platform
