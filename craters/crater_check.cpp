#include "craters/crater_check.h"

#include "checking/finish_check.h"
#include "checking/startup.h"
#include "craters/crater_table.h"
#include "craters/nesting.h"

namespace craters {

void runCraterCheck() {
  checking::startup();
  readCraters();
  verifyAnswer();
  checking::finishCheck(checking::verdictOk, "");
}

}  // namespace craters
