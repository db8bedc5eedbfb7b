// The judgement of the contestant's answer: the crater count, and the nesting
// of the listed craters.
#pragma once

#include <checking/checking.h>

#include <cstdint>

#include "craters/crater_table.h"
#include "craters/nesting.h"
#include "craters/nesting_record.h"

namespace craters {

namespace detail::answer {

inline constexpr auto countMismatchMessage = checking::cp866("Неверное число кратеров");
inline constexpr auto notNestedMessage = checking::cp866("Кратеры не вложенные!");
inline constexpr auto badNumberMessage = checking::cp866("Неверный номер кратера ");

// A listed crater must name a row of the table; a number past it has no
// crater to test and is the contestant's error.
inline const Crater& listedCrater(std::int16_t number) {
  if (!CraterTable::holdsRow(number)) {
    checking::finishCheck(checking::verdictWrongAnswer,
                          checking::BoundedText(badNumberMessage).appendDecimal(number).view());
  }
  return craterTable.row(number);
}

}  // namespace detail::answer

// Reads the jury's count and the contestant's count and list. Returns when
// the answer passes; otherwise ends the check with a wrong answer (or the
// format error of a missing or malformed number).
inline void verifyAnswer() {
  // A fresh record, also when one process checks more than once.
  NestingRecord& record = nestingRecord;
  record = NestingRecord{};
  record.stage = NestingStage::tableRead;
  const std::int16_t juryCount = checking::readInt16(checking::answerStream);
  const std::int16_t contestantCount = checking::readInt16(checking::outputStream);
  record.juryCount = juryCount;
  record.contestantCount = contestantCount;
  record.stage = NestingStage::countsRead;
  if (juryCount != contestantCount) {
    checking::finishCheck(checking::verdictWrongAnswer, detail::answer::countMismatchMessage);
  }
  // Every listed crater is tested against the first one, never against its
  // predecessor; the first number is read even when nothing is tested.
  const std::int16_t first = checking::readInt16(checking::outputStream);
  record.first = first;
  record.numbersRead = 1;
  record.stage = NestingStage::firstRead;
  for (int listed = 2; listed <= contestantCount; ++listed) {
    const std::int16_t number = checking::readInt16(checking::outputStream);
    record.numbersRead = static_cast<std::int16_t>(listed);
    const Crater& reference = detail::answer::listedCrater(first);
    const Crater& candidate = detail::answer::listedCrater(number);
    if (record.passed[static_cast<std::size_t>(number)]) continue;
    if (!encloses(candidate, reference)) {
      record.notNested = number;
      checking::finishCheck(checking::verdictWrongAnswer, detail::answer::notNestedMessage);
    }
    record.passed[static_cast<std::size_t>(number)] = true;
  }
}

}  // namespace craters
