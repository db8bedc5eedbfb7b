// The crater problem's test generator: one test of the kind and crater count
// its arguments name, the same bytes for the same arguments on every
// machine; with DMOJ's protocol the jury's count too, as the expected output.
//
//   generate <random|chains|tolerance|worst> <count 1..500> [salt=<text>]
//
//   random     craters anywhere, of any radius
//   chains     a few chains of craters nested one in the next
//   tolerance  pairs whose centres lie just within or just past the checker's
//              0.001 of tolerance, among random craters
//   worst      every crater containing the smallest, around a corner of the
//              plane: the longest list the checker tests (with 500)
#include <checking/checking.h>
#include <checking/generator.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "craters/crater_table.h"
#include "craters/nesting.h"

namespace craters::generation {

inline constexpr std::string_view usage =
    " <random|chains|tolerance|worst> <count 1..500> [salt=<text>]";
inline constexpr std::string_view saltPrefix = "salt=";
inline constexpr std::int32_t lowest = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int32_t highest = std::numeric_limits<std::int16_t>::max();
inline constexpr std::int32_t mostChains = 8;
inline constexpr std::int32_t chainRadiusShare = 8;
// sqrt(k² + m²) - k is about m² / 2k: from k = 500 on, an offset (k, 1) lies
// within 0.001 of a distance of k, below it just outside.
inline constexpr std::int32_t shortestTolerancePair = 400;
inline constexpr std::int32_t longestTolerancePair = 600;
inline constexpr std::int32_t mostSideOffset = 2;
// Each crater of the worst case that much smaller than the one before,
// less what is drawn below it: 500 radii stay distinct and positive.
inline constexpr std::int32_t worstRadiusStep = 65;

using Craters = std::array<Crater, craterCapacity>;

Crater randomCrater() {
  checking::generator::Random& rng = checking::generator::rng;
  return {static_cast<std::int16_t>(rng.integer(lowest, highest)),
          static_cast<std::int16_t>(rng.integer(lowest, highest)),
          static_cast<std::int16_t>(rng.integer(1, highest))};
}

bool inPlane(std::int32_t coordinate) { return coordinate >= lowest && coordinate <= highest; }

// A crater inside `outer`, smaller by at least one and at most an eighth, so
// that chains run long: its centre off by at most 0.7 of the radii's
// difference on each axis, so that it lies within it.
Crater innerCrater(const Crater& outer) {
  checking::generator::Random& rng = checking::generator::rng;
  const std::int32_t radius = outer.r - rng.integer(1, std::max(1, outer.r / chainRadiusShare));
  const std::int32_t reach = (outer.r - radius) * 7 / 10;
  const std::int32_t x = outer.x + rng.integer(-reach, reach);
  const std::int32_t y = outer.y + rng.integer(-reach, reach);
  if (!inPlane(x) || !inPlane(y)) return {outer.x, outer.y, static_cast<std::int16_t>(radius)};
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
          static_cast<std::int16_t>(radius)};
}

void fillRandom(std::span<Crater> craters) {
  for (Crater& crater : craters) crater = randomCrater();
}

void fillChains(std::span<Crater> craters) {
  checking::generator::Random& rng = checking::generator::rng;
  const auto chains = static_cast<std::size_t>(rng.integer(
      1, std::min<std::int32_t>(mostChains, static_cast<std::int32_t>(craters.size()))));
  for (std::size_t i = 0; i < craters.size(); ++i) {
    // The first crater of each chain starts it; one of radius 1 holds
    // nothing, and the next starts a chain of its own.
    const bool starts = i < chains || craters[i - chains].r == 1;
    craters[i] = starts ? randomCrater() : innerCrater(craters[i - chains]);
  }
  rng.shuffle(craters);
}

// A pair at offset (k, m) on its axes turned by a quarter or a half, the
// inner crater's radius k smaller, then random craters; the pairs' centres
// stay in the plane.
void fillTolerance(std::span<Crater> craters) {
  checking::generator::Random& rng = checking::generator::rng;
  const std::size_t pairs = craters.size() / 2;
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::int32_t along = rng.integer(shortestTolerancePair, longestTolerancePair);
    const std::int32_t side = rng.integer(-mostSideOffset, mostSideOffset);
    const std::int32_t inner = rng.integer(1, highest - along);
    const std::int32_t x =
        rng.integer(lowest + longestTolerancePair, highest - longestTolerancePair);
    const std::int32_t y =
        rng.integer(lowest + longestTolerancePair, highest - longestTolerancePair);
    const bool turned = rng.integer(0, 1) == 1;
    const std::int32_t sign = rng.choice(std::array<std::int32_t, 2>{-1, 1});
    const std::int32_t dx = sign * (turned ? side : along);
    const std::int32_t dy = sign * (turned ? along : side);
    craters[2 * i] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                      static_cast<std::int16_t>(inner + along)};
    craters[2 * i + 1] = {static_cast<std::int16_t>(x + dx), static_cast<std::int16_t>(y + dy),
                          static_cast<std::int16_t>(inner)};
  }
  fillRandom(craters.subspan(2 * pairs));
  rng.shuffle(craters);
}

void fillWorst(std::span<Crater> craters) {
  checking::generator::Random& rng = checking::generator::rng;
  const auto x =
      static_cast<std::int16_t>(rng.choice(std::array<std::int32_t, 2>{lowest, highest}));
  const auto y =
      static_cast<std::int16_t>(rng.choice(std::array<std::int32_t, 2>{lowest, highest}));
  std::int32_t radius = highest;
  for (Crater& crater : craters) {
    crater = {x, y, static_cast<std::int16_t>(radius - rng.integer(0, worstRadiusStep - 1))};
    radius -= worstRadiusStep;
  }
  rng.shuffle(craters);
}

// The jury's count: the most craters that contain one crater, itself among
// them, as the checker tests a list against its first crater.
std::int64_t juryCount(std::span<const Crater> craters) {
  std::int64_t best = 0;
  for (const Crater& inner : craters) {
    std::int64_t containing = 0;
    for (const Crater& outer : craters) containing += encloses(outer, inner) ? 1 : 0;
    best = std::max(best, containing);
  }
  return best;
}

int countArgument(const char* text) {
  const std::string_view digits(text);
  int count = 0;
  const std::from_chars_result read =
      std::from_chars(digits.data(), digits.data() + digits.size(), count);
  const bool whole = read.ec == std::errc{} && read.ptr == digits.data() + digits.size();
  if (!whole || count < 1 || count > craterCapacity) checking::failWithUsage(usage);
  return count;
}

void writeTest(std::span<const Crater> craters) {
  checking::TestWriter& test = checking::generator::test;
  test.writeInt(static_cast<std::int64_t>(craters.size()));
  test.writeLineEnd();
  for (const Crater& crater : craters) {
    test.writeInt(crater.x);
    test.writeInt(crater.y);
    test.writeInt(crater.r);
    test.writeLineEnd();
  }
}

[[noreturn]] void generate() {
  const int arguments = checking::parameterCount();
  if (arguments < 2 || arguments > 3) checking::failWithUsage(usage);
  if (arguments == 3 && !std::string_view(checking::parameter(3)).starts_with(saltPrefix))
    checking::failWithUsage(usage);
  const std::string_view kind = checking::parameter(1);
  Craters table{};
  const std::span<Crater> craters(table.data(),
                                  static_cast<std::size_t>(countArgument(checking::parameter(2))));
  if (kind == "random") {
    fillRandom(craters);
  } else if (kind == "chains") {
    fillChains(craters);
  } else if (kind == "tolerance") {
    fillTolerance(craters);
  } else if (kind == "worst") {
    fillWorst(craters);
  } else {
    checking::failWithUsage(usage);
  }
  writeTest(craters);
  if (checking::generator::takesExpectedOutput()) {
    checking::generator::expected.writeInt(juryCount(craters));
    checking::generator::expected.writeLineEnd();
  }
  checking::generator::finish();
}

}  // namespace craters::generation

int main(int argc, char** argv) {
  checking::generator::startup(argc, argv);
  craters::generation::generate();
}
