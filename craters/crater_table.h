// The test's craters, read from the input file into a fixed table.
#pragma once

#include <checking/checking.h>

#include <array>
#include <cstdint>
#include <limits>

namespace craters {

// A circle: the integer centre and radius, kept as the 16-bit values read;
// the nesting test takes them as integers.
struct Crater {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t r = 0;
};

inline constexpr int craterCapacity = 500;

// Rows are numbered 1..craterCapacity; every row not read is a point at the
// origin with radius 0.
class CraterTable {
 public:
  Crater& row(int number) { return rows_[static_cast<std::size_t>(number - 1)]; }
  static bool holdsRow(int number) { return number >= 1 && number <= craterCapacity; }

 private:
  std::array<Crater, craterCapacity> rows_{};
};

inline CraterTable craterTable;
inline std::int16_t craterCount = 0;

namespace detail::table {

inline constexpr auto tooManyCratersMessage =
    checking::cp866("Во входном файле больше 500 кратеров");

}  // namespace detail::table

// Fills craterCount and rows 1..craterCount from the input file: the count,
// then x, y and r of each crater. An input announcing more craters than the
// table holds fails the check once the first crater past it is met.
inline void readCraters() {
  checking::CheckStream& input = checking::inputStream;
  craterCount = checking::readInt16(input);
  for (int number = 1; number <= craterCount; ++number) {
    const std::int16_t x = checking::readInt16(input);
    if (!CraterTable::holdsRow(number)) {
      input.streamError(checking::verdictCheckFailed, detail::table::tooManyCratersMessage);
    }
    const std::int16_t y = checking::readInt16(input);
    const std::int16_t r = checking::readInt16(input);
    craterTable.row(number) = {x, y, r};
  }
}

}  // namespace craters
