#include "checking/reals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "checking/check_stream.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::CheckStream;
using checking::StreamRole;
using testing_support::consoleReport;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

constexpr double largest = std::numeric_limits<double>::max();
constexpr double smallestNormal = std::numeric_limits<double>::min();
constexpr double smallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double infinity = std::numeric_limits<double>::infinity();

class RealsTest : public testing_support::StandinStreamTest {};

std::string notRealComment(const std::string& token) {
  return (cp866("Вместо") + " \"" + testing_support::quotedToken(token) + "\" " +
          cp866("ожидалось вещественное число"))
      .substr(0, 255);
}

struct GoodReal {
  std::string token;
  double value;
};

class GoodReals : public RealsTest, public testing::WithParamInterface<GoodReal> {};

TEST_P(GoodReals, YieldTheNearestDouble) {
  openWith(GetParam().token, checking::roleOutput);
  const double read = checking::readReal(stream);
  EXPECT_EQ(read, GetParam().value) << GetParam().token;
  EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value)) << GetParam().token;
  EXPECT_TRUE(stream.atEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Values, GoodReals,
    testing::Values(GoodReal{"1", 1.0}, GoodReal{"+1", 1.0}, GoodReal{"-0.25", -0.25},
                    GoodReal{".5", 0.5}, GoodReal{"5.", 5.0}, GoodReal{"1e5", 1e5},
                    GoodReal{"2.5E-3", 2.5e-3}, GoodReal{"1e+5", 1e5}, GoodReal{"-.5e-1", -0.05},
                    GoodReal{"007.500", 7.5}, GoodReal{"0", 0.0}, GoodReal{"-0", -0.0},
                    GoodReal{"-0.0e0", -0.0}, GoodReal{"0.1", 0.1}, GoodReal{"2000000000", 2e9},
                    // Correct rounding: the tie goes to the even neighbour, a hair above
                    // it to the next one.
                    GoodReal{"9007199254740993", 9007199254740992.0},
                    GoodReal{"9007199254740993.0000000001", 9007199254740994.0},
                    // The largest finite double, and a token that still rounds to it.
                    GoodReal{"1.7976931348623157e308", largest},
                    GoodReal{"-1.7976931348623157e308", -largest},
                    GoodReal{"1.7976931348623158e308", largest},
                    GoodReal{"2.2250738585072014e-308", smallestNormal},
                    // The smallest subnormal, and the token just above half of it.
                    GoodReal{"4.9406564584124654e-324", smallestSubnormal},
                    GoodReal{"2.4703282292062328e-324", smallestSubnormal},
                    // Below it, a value rounds to a zero of its own sign: exactly half
                    // goes to the even neighbour, zero.
                    GoodReal{"2.4703282292062327e-324", 0.0}, GoodReal{"1e-400", 0.0},
                    GoodReal{"-1e-400", -0.0}, GoodReal{"-2e-324", -0.0},
                    GoodReal{"1e-99999999999999999999", 0.0},
                    GoodReal{"-1e-99999999999999999999", -0.0}, GoodReal{"0.0000001e-320", 0.0},
                    GoodReal{std::string(200, '9') + "e-530", 0.0},
                    GoodReal{"0." + std::string(200, '0') + "1e-200", 0.0},
                    // A zero mantissa is zero whatever the exponent.
                    GoodReal{"0e999999999999", 0.0}, GoodReal{"0.000e-99999", 0.0},
                    GoodReal{"1." + std::string(253, '0'), 1.0}));

class BadReals : public RealsTest, public testing::WithParamInterface<std::string> {};

TEST_P(BadReals, AreAFormatErrorInTheOutput) {
  const auto end = runUntilEnd([&] {
    openWith(" " + GetParam() + " 1", checking::roleOutput);
    static_cast<void>(checking::readReal(stream));
  });
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.console,
            consoleReport(12, "PE Неверный формат вывода", notRealComment(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Syntax, BadReals,
                         testing::Values("inf", "-inf", "INF", "infinity", "nan", "NaN", "-nan",
                                         "0x1p3", "0x10", "+", "-", ".", "+.", "-.", "e5", ".e5",
                                         "1e", "1e+", "1E-", "1.2.3", "1,5", "--1", "+-1", "1e5.5",
                                         "1ee5", "1e5e5", "$10", "1f", "12abc", "5\f",
                                         std::string("5\0", 2),
                                         "\xe2\x88\x92"
                                         "1"));

// Past the largest double, also with a negative exponent.
INSTANTIATE_TEST_SUITE_P(Range, BadReals,
                         testing::Values("1.7976931348623159e308", "1.797693134862315808e308",
                                         "-1e309", "1e400", "1e99999999999999999999",
                                         "-1e99999999999999999999", "100e307", "0.00001e314"));

TEST_F(RealsTest, ReadsAreTheSameWhateverTheBufferAndReadSizes) {
  const std::vector<std::pair<std::string, double>> reals = {
      {"1.7976931348623157e308", largest},
      {".5", 0.5},
      {"-2.5E-3", -2.5e-3},
      {"4.9406564584124654e-324", smallestSubnormal},
      {"12345.678", 12345.678}};
  std::string text;
  for (std::size_t i = 0; i < reals.size(); ++i)
    text += std::string(1 + i % 3, '\n') + reals[i].first;
  testing_support::atEverySplit(text, [&](CheckStream& split) {
    for (const auto& [token, value] : reals) ASSERT_EQ(checking::readReal(split), value) << token;
    EXPECT_TRUE(split.atEndAfterBlanks());
  });
}

struct RoleCase {
  StreamRole role;
  std::string content;
  std::string message;  // CP866, before any file name
};

class RealRoles : public RealsTest, public testing::WithParamInterface<RoleCase> {};

TEST_P(RealRoles, ProblemsAreChargedByRole) {
  const RoleCase& c = GetParam();
  const auto end = runUntilEnd([&] {
    openWith(c.content, c.role, "answer.txt");
    static_cast<void>(checking::readReal(stream));
  });
  if (c.role == checking::roleOutput) {
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода", c.message));
  } else {
    EXPECT_EQ(end.status, 5);
    EXPECT_EQ(end.console, failureReport(c.message + " (answer.txt)"));
  }
}

const std::string endMessage = cp866("Неожиданный конец файла, ожидалось вещественное число");
const std::string tooLongMessage = cp866("Слишком длинная строка во входном файле");

INSTANTIATE_TEST_SUITE_P(
    Rows, RealRoles,
    testing::Values(RoleCase{checking::roleOutput, "1,5", notRealComment("1,5")},
                    RoleCase{checking::roleAnswer, "1,5", notRealComment("1,5")},
                    RoleCase{checking::roleInput, "1e400", notRealComment("1e400")},
                    RoleCase{checking::roleAnswer, "-1e400", notRealComment("-1e400")},
                    RoleCase{checking::roleOutput, " \t\r\n", endMessage},
                    RoleCase{checking::roleAnswer, "", endMessage},
                    RoleCase{checking::roleOutput, "1." + std::string(254, '0'), tooLongMessage},
                    RoleCase{checking::roleAnswer, "1." + std::string(254, '0'), tooLongMessage}));

struct ClosePair {
  double expected;
  double given;
  double absoluteTolerance;
  double relativeTolerance;
  bool close;
};

class RealsClose : public testing::TestWithParam<ClosePair> {};

TEST_P(RealsClose, AsTheToleranceRuleSays) {
  const ClosePair& c = GetParam();
  EXPECT_EQ(checking::realsClose(c.expected, c.given, c.absoluteTolerance, c.relativeTolerance),
            c.close)
      << c.expected << " " << c.given << " " << c.absoluteTolerance << " " << c.relativeTolerance;
}

double below(double x) { return std::nextafter(x, -infinity); }
double above(double x) { return std::nextafter(x, infinity); }

// Each tolerance exactly met, and missed by the next double below it.
INSTANTIATE_TEST_SUITE_P(ExactlyAtTolerance, RealsClose,
                         testing::Values(ClosePair{1.0, 1.5, 0.5, 0.0, true},
                                         ClosePair{1.0, 1.5, below(0.5), 0.0, false},
                                         ClosePair{1.0, 0.5, 0.5, 0.0, true},
                                         ClosePair{1.0, 0.5, below(0.5), 0.0, false},
                                         ClosePair{-1.0, -1.5, 0.5, 0.0, true},
                                         ClosePair{-1.0, -1.5, below(0.5), 0.0, false},
                                         ClosePair{4.0, 5.0, 0.0, 0.25, true},
                                         ClosePair{4.0, 5.0, 0.0, below(0.25), false},
                                         ClosePair{-4.0, -3.0, 0.0, 0.25, true},
                                         ClosePair{-4.0, -5.0, 0.0, below(0.25), false},
                                         ClosePair{100.0, 100.5, 0.1, 0.005, true},
                                         ClosePair{100.0, 100.5, 0.1, below(0.005), false},
                                         ClosePair{1e9, 1e9 + 1e3, 0.0, 1e-6, true},
                                         ClosePair{1e9, 1e9 + 1e3 + 1e-4, 0.0, 1e-6, false}));

struct BadTolerance {
  double absoluteTolerance;
  double relativeTolerance;
};

class RealsCloseBadTolerance : public RealsTest,
                               public testing::WithParamInterface<BadTolerance> {};

// Equal values, which any tolerance of 0 or more finds close.
TEST_P(RealsCloseBadTolerance, FailsTheCheckAsTheSettersMistake) {
  const BadTolerance& c = GetParam();
  const auto end = runUntilEnd([&] {
    static_cast<void>(checking::realsClose(1.0, 1.0, c.absoluteTolerance, c.relativeTolerance));
  });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, failureReport(cp866("Допуск сравнения отрицателен или не число")));
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(NegativeOrNaN, RealsCloseBadTolerance,
                         testing::Values(BadTolerance{-1e-9, 0.0}, BadTolerance{0.0, -1e-9},
                                         BadTolerance{-infinity, 1.0},
                                         BadTolerance{notANumber, 0.0},
                                         BadTolerance{0.0, notANumber}));

// Decimal tolerances are met as binary doubles meet them: 1.000001 - 1 is a
// little under 1e-6, 1 - 0.999999 a little over.
INSTANTIATE_TEST_SUITE_P(DecimalSteps, RealsClose,
                         testing::Values(ClosePair{1.0, 1.000001, 1e-6, 0.0, true},
                                         ClosePair{1.0, 0.999999, 1e-6, 0.0, false},
                                         ClosePair{0.3, 0.1 + 0.2, 0.0, 1e-15, true},
                                         ClosePair{0.3, 0.1 + 0.2, 0.0, 0.0, false}));

// The relative bound is relativeTolerance * |expected|: the difference over
// |expected|, or over relativeTolerance, rounds to just past it here.
INSTANTIATE_TEST_SUITE_P(OrderOfComputation, RealsClose,
                         testing::Values(ClosePair{808.1628649313267, 888.9791514244594, 0.0, 0.1,
                                                   true}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RealsClose,
    testing::Values(
        // An expected 0 leaves only the absolute tolerance.
        ClosePair{0.0, 1e-300, 0.0, 1.0, false}, ClosePair{0.0, 1e-6, 1e-6, 0.5, true},
        ClosePair{0.0, above(1e-6), 1e-6, 0.5, false}, ClosePair{0.0, -1e-6, 1e-6, 0.0, true},
        // A tolerance of 0 is equality.
        ClosePair{0.1, 0.1, 0.0, 0.0, true}, ClosePair{0.0, -0.0, 0.0, 0.0, true},
        ClosePair{1.0, above(1.0), 0.0, 0.0, false},
        // Either tolerance suffices.
        ClosePair{1000.0, 1001.0, 0.5, 1e-3, true}, ClosePair{1e-3, 2e-3, 1e-3, 0.0, true},
        // A difference past the largest double, close only to a tolerance
        // past it too, as the relative one times a huge expected value is.
        ClosePair{largest, -largest, 1e300, 1.0, false},
        ClosePair{largest, -largest, infinity, 0.0, true},
        ClosePair{1e308, -1e308, 0.0, 2.0, true}));

}  // namespace
