// The interactor of the bench's interactor row, on the library: sends the
// contestant 1, 2, ... up to the count in the test's input, one line each,
// and requires each reply to be the number sent plus one.
#include <checking/checking.h>
#include <checking/interactor.h>

#include <cstdint>

int main(int argc, char** argv) {
  checking::interactor::startup(argc, argv);
  const std::int64_t rounds = checking::readInt64(checking::inputStream);
  for (std::int64_t sent = 1; sent <= rounds; ++sent) {
    checking::interactor::contestantWriter.writeInt(sent);
    checking::interactor::contestantWriter.writeLineEnd();
    if (checking::readInt64(checking::interactor::contestantStream) != sent + 1)
      checking::finishCheck(checking::verdictWrongAnswer);
  }
  checking::finishCheck(checking::verdictOk);
}
