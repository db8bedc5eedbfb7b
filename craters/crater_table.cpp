#include "craters/crater_table.h"

#include "checking/check_files.h"
#include "platform/cp866.h"

namespace craters {
namespace {

constexpr auto tooManyCratersMessage = platform::cp866("Во входном файле больше 500 кратеров");

}  // namespace

CraterTable craterTable;
std::int16_t craterCount = 0;

void readCraters() {
  checking::CheckStream& input = checking::inputStream;
  craterCount = input.readInt16();
  for (int number = 1; number <= craterCount; ++number) {
    const std::int16_t x = input.readInt16();
    if (!CraterTable::holdsRow(number)) {
      input.streamError(checking::verdictCheckFailed, tooManyCratersMessage);
    }
    const std::int16_t y = input.readInt16();
    const std::int16_t r = input.readInt16();
    craterTable.row(number) = {x, y, r};
  }
}

}  // namespace craters
