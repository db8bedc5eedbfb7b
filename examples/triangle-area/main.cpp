// A checker built on the checking library, for a problem whose answer is the
// area of a triangle given by its three vertices, within 10^-6: the answer
// file holds the jury's area, the contestant's output one real number.
#include <checking/checking.h>

namespace {

// The statement promises 10^-6, absolute or relative: a large area cannot be
// printed to 10^-6 absolute in a double's digits.
constexpr double tolerance = 1e-6;

constexpr auto farMessage = checking::cp866("Площадь отличается от верной больше чем на 10^-6");

}  // namespace

int main(int argc, char** argv) {
  checking::startup(argc, argv);
  // The area is the jury's to compute: the vertices in the input are not
  // read again. A malformed area in the answer fails the check, naming it.
  const double expected = checking::readReal(checking::answerStream);
  // A missing or malformed number here is the contestant's format error.
  const double given = checking::readReal(checking::outputStream);
  if (!checking::realsClose(expected, given, tolerance, tolerance)) {
    checking::finishCheck(checking::verdictWrongAnswer, farMessage);
  }
  // Accepted only if nothing but blanks follows.
  checking::finishCheck(checking::verdictOk, "");
}
