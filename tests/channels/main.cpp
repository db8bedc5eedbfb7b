// A problem setter's checker that prints its own debugging text, before and
// after reading, through std::cout, printf, std::cerr and stderr, when the
// environment variable SETTER_WRITES is set: whatever it prints, the judging
// system must read what the same checker reports without it. The answer and
// the output each hold one integer; the verdict is ok when they are equal.
#include <checking/checking.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

constexpr auto differentMessage = checking::cp866("Числа не совпадают");

// Flushed at once: a check ends by _exit, which leaves buffers unwritten.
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
  checking::startup(argc, argv);
  writeEverywhere("before");
  const std::int64_t expected = checking::readInt64(checking::answerStream);
  const std::int64_t given = checking::readInt64(checking::outputStream);
  writeEverywhere("after");
  if (given != expected) checking::finishCheck(checking::verdictWrongAnswer, differentMessage);
  checking::finishCheck(checking::verdictOk, "");
}
