#include "craters/crater_check.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  platform::recordCommandLine(argc, argv);
  craters::runCraterCheck();
}
