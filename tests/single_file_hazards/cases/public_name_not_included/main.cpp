#include <checking/finish_check.h>
#include <checking/numbers.h>
#include <checking/startup.h>

// Named like a reader of a library header this file does not include
// (checking/reals.h).
long long readReal(long long n) { return n + 9; }

int main(int argc, char** argv) {
  checking::startup(argc, argv);
  const long long n = checking::readInt32(checking::inputStream);
  if (checking::readInt32(checking::outputStream) != readReal(n)) {
    checking::finishCheck(checking::verdictWrongAnswer, "not n + 9");
  }
  checking::finishCheck(checking::verdictOk, "");
}
