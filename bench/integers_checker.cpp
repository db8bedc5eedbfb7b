// A checker that reads the integers of its output file to the end, as
// leniently as checkers read: bench/run's reference for the validator of the
// same file (integers_validator.cpp).
#include <checking/checking.h>

int main(int argc, char** argv) {
  checking::startup(argc, argv);
  while (!checking::outputStream.atEndAfterBlanks()) {
    static_cast<void>(checking::readInt64(checking::outputStream));
  }
  checking::finishCheck(checking::verdictOk, "");
}
