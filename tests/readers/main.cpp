// A problem setter's checker that reads with the readers of lines, 64-bit
// integers, reals and words. The answer and the output each hold the
// field's name on a line of its own (up to 1000 characters), then the
// number of its grains (up to 10^18), its area (within 10^-6) and whether it
// is square (YES or NO; the jury writes it exactly, the contestant in any
// case).
#include <checking/checking.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr double areaTolerance = 1e-6;
constexpr std::size_t nameRoom = 1000;

constexpr auto wrongName = checking::cp866("Неверное название поля");
constexpr auto wrongGrains = checking::cp866("Неверное число зёрен");
constexpr auto wrongArea = checking::cp866("Неверная площадь");
constexpr auto wrongShape = checking::cp866("Неверная форма поля");

std::array<char, nameRoom> expectedName;
std::array<char, nameRoom> givenName;

}  // namespace

int main(int argc, char** argv) {
  checking::startup(argc, argv);
  const std::string_view expected = checking::readLine(checking::answerStream, expectedName);
  const std::string_view given = checking::readLine(checking::outputStream, givenName);
  if (given != expected) checking::finishCheck(checking::verdictWrongAnswer, wrongName);

  const std::int64_t expectedGrains = checking::readInt64(checking::answerStream);
  const std::int64_t givenGrains = checking::readInt64(checking::outputStream);
  if (givenGrains != expectedGrains)
    checking::finishCheck(checking::verdictWrongAnswer, wrongGrains);

  const double expectedArea = checking::readReal(checking::answerStream);
  const double givenArea = checking::readReal(checking::outputStream);
  if (!checking::realsClose(expectedArea, givenArea, areaTolerance, areaTolerance)) {
    checking::finishCheck(checking::verdictWrongAnswer, wrongArea);
  }

  const std::size_t expectedShape =
      checking::readOneOf(checking::answerStream, {"YES", "NO"}, checking::caseSensitive);
  const std::size_t givenShape =
      checking::readOneOf(checking::outputStream, {"YES", "NO"}, checking::caseInsensitive);
  if (givenShape != expectedShape) checking::finishCheck(checking::verdictWrongAnswer, wrongShape);
  checking::finishCheck(checking::verdictOk);
}
