// The crater checker as a whole: what the program does between its start and
// its one way out.
#pragma once

namespace craters {

[[noreturn]] void runCraterCheck();

}  // namespace craters
