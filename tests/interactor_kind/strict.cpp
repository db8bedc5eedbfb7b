// An interactor of the tests' own that reads its contestant strictly: one
// number and its line feed, nothing skipped. "5\n" is accepted; "5 \n", with
// a space before the line feed, is the contestant's format error.
#include <checking/checking.h>
#include <checking/interactor.h>

int main(int argc, char** argv) {
  checking::interactor::startup(argc, argv, checking::interactor::ContestantReading::strict);
  static_cast<void>(checking::readInt32(checking::interactor::strictContestantStream));
  checking::readLineEnd(checking::interactor::strictContestantStream);
  checking::finishCheck(checking::verdictOk);
}
