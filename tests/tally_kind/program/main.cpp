// A setter's program of the tests' own kind, the tally: counts the integers
// of its list file. With the environment variable SETTER_WRITES set it prints
// its own text, before and after reading, through std::cout, printf,
// std::cerr and stderr, which the tally's protocol places as it chose.
#include <checking/checking.h>
#include <checking/tally.h>

#include <cstdint>

#include "../../support/setter_writes.h"

int main(int argc, char** argv) {
  checking::tally::start(argc, argv);
  testing_support::writeEverywhere("before");
  std::int64_t count = 0;
  while (!checking::tally::listStream.atEndAfterBlanks()) {
    static_cast<void>(checking::readInt64(checking::tally::listStream));
    ++count;
  }
  testing_support::writeEverywhere("after");
  checking::tally::finishCounted(count);
}
