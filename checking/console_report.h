// The verdict as a line on the judge's console, in the palette's colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "checking/verdict.h"

namespace checking::detail {

// Shows text in a palette colour on the console.
void showDescription(std::uint8_t colour, std::string_view text);

// The verdict in its colour, the tone for a failure of the check, then the
// comment in light grey between blanks, and a line end.
void showOnConsole(const Verdict& verdict);

}  // namespace checking::detail
