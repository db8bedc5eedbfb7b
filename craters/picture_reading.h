// How far the contestant's output was read when its format ended the check,
// and the token where reading stopped.
#pragma once

#include <string_view>

#include "checking/verdict.h"
#include "craters/svg_writer.h"

namespace craters::picture {

// A wrong format met in the answer, not before it: the output was there.
bool readingStopped(const checking::Verdict& verdict);

// The mark on one line at `baseline`; `line` is the verdict's message line,
// whose first and last quote enclose the token, when it quotes one.
void drawReadingMark(SvgWriter& svg, std::string_view line, double baseline);

}  // namespace craters::picture
