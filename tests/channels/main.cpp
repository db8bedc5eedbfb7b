// A problem setter's checker that prints its own debugging text, before and
// after reading, through std::cout, printf, std::cerr and stderr, when the
// environment variable SETTER_WRITES is set: whatever it prints, the judging
// system must read what the same checker reports without it. The answer and
// the output each hold one integer; the verdict is ok when they are equal.
#include <checking/checking.h>

#include <cstdint>

#include "../support/setter_writes.h"

namespace {

constexpr auto differentMessage = checking::cp866("Числа не совпадают");

}  // namespace

int main(int argc, char** argv) {
  checking::startup(argc, argv);
  testing_support::writeEverywhere("before");
  const std::int64_t expected = checking::readInt64(checking::answerStream);
  const std::int64_t given = checking::readInt64(checking::outputStream);
  testing_support::writeEverywhere("after");
  if (given != expected) checking::finishCheck(checking::verdictWrongAnswer, differentMessage);
  checking::finishCheck(checking::verdictOk, "");
}
