// The third example, a setter's checker on the real-number reader
// (examples/triangle-area): the area of a triangle within 10^-6, absolute or
// relative, run with the library's own protocol and with the ICPC one.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/example_checker.h"

namespace {

const std::string wrongFormat = "PE Неверный формат вывода";
const std::string farArea = "Площадь отличается от верной больше чем на 10^-6";

std::string notReal(const std::string& token) {
  return "Вместо \"" + token + "\" ожидалось вещественное число";
}

// The right triangle with legs 4 and 3, of area 6; one with legs 1 and 1, of
// area 0.5; one with legs of 2 000 000, of area 2e12, where 10^-6 relative
// is 2e6; and three points on a line, of area 0.
const std::string legs4And3 = "0 0 4 0 0 3\n";
const std::string legs1And1 = "0 0 1 0 0 1\n";
const std::string largeLegs = "0 0 2000000 0 0 2000000\n";
const std::string onALine = "0 0 1 1 2 2\n";

const e2e::ExampleCase cases[] = {
    {"Exact", "6.000000\n", "6\n", 0, "ok", "", false, legs4And3},
    {"WithinTheAbsoluteTolerance", "0.5", "0.5000009", 0, "ok", "", false, legs1And1},
    {"JustOutsideTheAbsoluteTolerance", "0.5", "0.5000011", 1, "WA Неверный ответ", farArea, false,
     legs1And1},
    {"BelowByJustOutsideTheAbsoluteTolerance", "0.5", "0.4999989", 1, "WA Неверный ответ", farArea,
     false, legs1And1},
    {"WithinTheRelativeToleranceOfALargeArea", "2000000000000", "2000001900000", 0, "ok", "", false,
     largeLegs},
    {"OutsideTheRelativeToleranceOfALargeArea", "2000000000000", "2000002100000", 1,
     "WA Неверный ответ", farArea, false, largeLegs},
    {"NegativeZero", "0", "-0.0", 0, "ok", "", false, onALine},
    {"CommaForThePoint", "1.5", "1,5", 2, wrongFormat, notReal("1,5"), false, legs4And3},
    {"NotANumber", "6", "nan", 2, wrongFormat, notReal("nan"), false, legs4And3},
    {"Overflowing", "6", "1e400", 2, wrongFormat, notReal("1e400"), false, legs4And3},
    {"MissingArea", "6", "", 2, wrongFormat,
     "Неожиданный конец файла, ожидалось вещественное число", false, legs4And3},
    {"TrailingData", "6", "6 6", 2, wrongFormat, "Лишняя информация в выходном файле", false,
     legs4And3},
    {"MalformedAnswer", "6,0", "6", 5, "ОШИБКА", notReal("6,0"), true, legs4And3},
};

class TriangleArea : public e2e::ExampleChecker {};

TEST_P(TriangleArea, ReportsOnTheConsoleAndInTheExitStatus) {
  expectConsoleReport("triangle-area");
}

TEST_P(TriangleArea, WritesTheResultFileUnlessTheCheckFailed) { expectResultFile("triangle-area"); }

TEST_P(TriangleArea, InTheIcpcProtocolExitsAndLeavesTheMessageLine) {
  expectIcpcMessageLine("triangle-area-icpc");
}

INSTANTIATE_TEST_SUITE_P(Cases, TriangleArea, testing::ValuesIn(cases), e2e::exampleCaseName);

}  // namespace
