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
  // 16-bit values are held exactly in extended precision.
  const auto readValue = [&input] { return static_cast<long double>(input.readInt16()); };
  craterCount = input.readInt16();
  for (int number = 1; number <= craterCount; ++number) {
    const long double x = readValue();
    if (!CraterTable::holdsRow(number)) {
      input.streamError(checking::verdictCheckFailed, tooManyCratersMessage);
    }
    const long double y = readValue();
    const long double r = readValue();
    craterTable.row(number) = {x, y, r};
  }
}

}  // namespace craters
