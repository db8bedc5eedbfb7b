// The crater checker as a whole: what the program does between its start and
// its one way out.
#pragma once

#include <checking/checking.h>

#include "craters/answer_check.h"
#include "craters/crater_table.h"

namespace craters {

// Takes main's parameters.
[[noreturn]] inline void runCraterCheck(int argc, char** argv) {
  checking::startup(argc, argv);
  readCraters();
  verifyAnswer();
  checking::finishCheck(checking::verdictOk, "");
}

}  // namespace craters
