// A setter's program of the tests' own kind, the tally: counts the integers
// of its list file. With the environment variable SETTER_WRITES set it prints
// its own text, before and after reading, through std::cout, printf,
// std::cerr and stderr, which the tally's protocol places as it chose.
#include <checking/checking.h>
#include <checking/tally.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// Flushed at once: a program of the library ends by _exit.
void writeEverywhere(const char* when) {
  if (std::getenv("SETTER_WRITES") == nullptr) return;
  std::cout << "cout " << when << std::endl;
  std::printf("printf %s\n", when);
  std::fflush(stdout);
  std::cerr << "cerr " << when << '\n';
  std::fprintf(stderr, "stderr %s\n", when);
}

}  // namespace

int main(int argc, char** argv) {
  checking::tally::start(argc, argv);
  writeEverywhere("before");
  std::int64_t count = 0;
  while (!checking::tally::listStream.atEndAfterBlanks()) {
    static_cast<void>(checking::readInt64(checking::tally::listStream));
    ++count;
  }
  writeEverywhere("after");
  checking::tally::finishCounted(count);
}
