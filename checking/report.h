// The ways a decided verdict is reported.
#pragma once

#include "checking/verdict.h"

namespace checking {

// Shows text in a palette colour on the console.
void showDescription(std::uint8_t colour, std::string_view text);

// The verdict in its colour, the tone for a failure of the check, then the
// comment in light grey between blanks, and a line end.
void showOnConsole(const Verdict& verdict);

// The three-line result file. False when it could not be created or written.
bool writeResultFile(const char* path, const Verdict& verdict);

}  // namespace checking
