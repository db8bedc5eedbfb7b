// An interactor of the tests' own that writes toward the contestant through
// each of its channels: std::cout and the contestant writer in turn, which
// share one buffer, then printf, which goes out before the next read; and
// its own text on std::cerr, which goes to the debug file. The contestant
// is to receive "a b c" and then "d", and reply a number after each.
#include <checking/checking.h>
#include <checking/interactor.h>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
  checking::interactor::startup(argc, argv);
  std::cout << "a";
  checking::interactor::contestantWriter.writeToken("b");
  std::cout << " c" << std::endl;
  static_cast<void>(checking::readInt32(checking::interactor::contestantStream));
  std::printf("d\n");
  std::cerr << "debug" << std::endl;
  static_cast<void>(checking::readInt32(checking::interactor::contestantStream));
  checking::finishCheck(checking::verdictOk);
}
