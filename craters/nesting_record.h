// What the nesting test has seen of the answer, for a program that shows a
// check instead of only judging it. verifyAnswer keeps it as it reads and
// tests; it is also the test's own memory of the craters that passed.
#pragma once

#include <array>
#include <cstdint>

#include "craters/crater_table.h"

namespace craters {

// How far the reading got before the verdict was decided.
enum class NestingStage : std::uint8_t { tableUnread, tableRead, countsRead, firstRead };

inline constexpr std::int16_t noCrater = 0;

struct NestingRecord {
  NestingStage stage = NestingStage::tableUnread;
  std::int16_t juryCount = 0;
  std::int16_t contestantCount = 0;
  std::int16_t first = 0;  // the first listed number, whether a row or not
  // How many numbers of the list were read, the first one included: where a
  // list that cannot be read further stopped.
  std::int16_t numbersRead = 0;
  // passed[c]: crater c contains the first one. A crater's outcome depends on
  // it and the first one alone, so a crater listed again is not tested again.
  std::array<bool, craterCapacity + 1> passed{};
  std::int16_t notNested = noCrater;  // the crater that does not contain the first
};

inline NestingRecord nestingRecord;

}  // namespace craters
