// The check as a picture: the crater table, the listed craters as the nesting
// test saw them, and the verdict, as one self-contained SVG document (no
// script, no reference to anything outside it).
#pragma once

#include "checking/verdict.h"

namespace craters {

// Draws the check that ended with `verdict` into the file at `path`, as
// checking::writeGuardedFile writes. False when the file could not be written
// in full, or is one of the checked files; no picture is left then.
[[nodiscard]] bool writeCraterPicture(const char* path, const checking::Verdict& verdict);

}  // namespace craters
