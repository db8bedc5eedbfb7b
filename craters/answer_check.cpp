#include "craters/answer_check.h"

#include <checking/checking.h>

#include <cstdint>

#include "craters/crater_table.h"
#include "craters/nesting.h"
#include "craters/nesting_record.h"

namespace craters {
namespace {

using checking::cp866;
using checking::finishCheck;
using checking::readInt16;
using checking::verdictWrongAnswer;

constexpr auto countMismatchMessage = cp866("Неверное число кратеров");
constexpr auto notNestedMessage = cp866("Кратеры не вложенные!");
constexpr auto badNumberMessage = cp866("Неверный номер кратера ");

// A listed crater must name a row of the table; a number past it has no
// crater to test and is the contestant's error.
const Crater& listedCrater(std::int16_t number) {
  if (!CraterTable::holdsRow(number)) {
    finishCheck(verdictWrongAnswer,
                checking::BoundedText(badNumberMessage).appendDecimal(number).view());
  }
  return craterTable.row(number);
}

}  // namespace

void verifyAnswer() {
  // A fresh record, also when one process checks more than once.
  NestingRecord& record = nestingRecord;
  record = NestingRecord{};
  record.stage = NestingStage::tableRead;
  const std::int16_t juryCount = readInt16(checking::answerStream);
  const std::int16_t contestantCount = readInt16(checking::outputStream);
  record.juryCount = juryCount;
  record.contestantCount = contestantCount;
  record.stage = NestingStage::countsRead;
  if (juryCount != contestantCount) finishCheck(verdictWrongAnswer, countMismatchMessage);
  // Every listed crater is tested against the first one, never against its
  // predecessor; the first number is read even when nothing is tested.
  const std::int16_t first = readInt16(checking::outputStream);
  record.first = first;
  record.numbersRead = 1;
  record.stage = NestingStage::firstRead;
  for (int listed = 2; listed <= contestantCount; ++listed) {
    const std::int16_t number = readInt16(checking::outputStream);
    record.numbersRead = static_cast<std::int16_t>(listed);
    const Crater& reference = listedCrater(first);
    const Crater& candidate = listedCrater(number);
    if (record.passed[static_cast<std::size_t>(number)]) continue;
    if (!encloses(candidate, reference)) {
      record.notNested = number;
      finishCheck(verdictWrongAnswer, notNestedMessage);
    }
    record.passed[static_cast<std::size_t>(number)] = true;
  }
}

}  // namespace craters
