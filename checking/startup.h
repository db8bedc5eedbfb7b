// Start-up of a check: the command line, and the three checked files opened.
#pragma once

namespace checking {

// Called once, first thing in a checker. Returns with the three streams open
// (a missing input or answer being an empty stream); otherwise it ends the
// check with the usage text or the verdict that opening produced.
void startup();

}  // namespace checking
