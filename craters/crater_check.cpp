#include "craters/crater_check.h"

#include "checking/finish_check.h"
#include "checking/startup.h"

namespace craters {

void runCraterCheck() {
  checking::startup();
  checking::finishCheck(checking::verdictOk, "");
}

}  // namespace craters
