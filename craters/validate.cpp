// The crater problem's input validator: the count N alone on the first line,
// 1 <= N <= 500, then N lines "x y r" with single spaces, x and y in
// [-32768, 32767] and r in [1, 32767], every line ended by a line feed and
// nothing after the last. The named parameter max_n (the judge's arguments,
// such as ICPC's input_validator_args) lowers the most craters for a
// subtask's tests.
#include <checking/checking.h>
#include <checking/validator.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "craters/crater_table.h"

namespace craters::validate {

constexpr std::int32_t leastCoordinate = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t mostCoordinate = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t leastRadius = 1;
constexpr std::string_view mostCratersName = "max_n";

void readCrater(checking::StrictStream& input) {
  static_cast<void>(checking::readInt32(input, leastCoordinate, mostCoordinate));
  checking::readSpace(input);
  static_cast<void>(checking::readInt32(input, leastCoordinate, mostCoordinate));
  checking::readSpace(input);
  static_cast<void>(checking::readInt32(input, leastRadius, mostCoordinate));
  checking::readLineEnd(input);
}

}  // namespace craters::validate

int main(int argc, char** argv) {
  checking::validator::start(argc, argv);
  checking::StrictStream& input = checking::validator::input;
  const auto mostCraters = static_cast<std::int32_t>(checking::namedInteger(
      craters::validate::mostCratersName, 1, craters::craterCapacity, craters::craterCapacity));
  const std::int32_t count = checking::readInt32(input, 1, mostCraters);
  checking::readLineEnd(input);
  for (std::int32_t crater = 0; crater < count; ++crater) craters::validate::readCrater(input);
  checking::validator::finishValid();
}
