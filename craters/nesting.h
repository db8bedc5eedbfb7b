// The nesting test of two craters.
#pragma once

#include <cstdint>

#include "craters/crater_table.h"

namespace craters {

// A crater contains the first listed one when "centre distance + inner
// radius <= outer radius + 0.001" holds as 80-bit extended floats round it.
// In thousandths every term but the distance is a whole number, so the test
// is taken exactly instead, without floating point: 1000 * distance <= reach,
// where the reach is 1000 * (outer - inner) + 1, that is reach >= 0 and, with
// n the squared distance, 1000000 * n <= reach * reach. tools/nesting_proof.cpp
// shows that this is the rounded test's decision on every pair of 16-bit
// craters.
inline constexpr std::int64_t thousandthsPerUnit = 1000;
// The overshoot a containing crater may have: 0.001, which keeps internal
// tangency computed in floating point from being rejected.
inline constexpr std::int64_t toleranceThousandths = 1;

// The reach: the longest distance of the centres, in thousandths, at which a
// crater of radius `outerRadius` still contains one of radius `innerRadius`.
[[nodiscard]] constexpr std::int64_t reachOf(std::int16_t outerRadius, std::int16_t innerRadius) {
  return thousandthsPerUnit * (std::int64_t{outerRadius} - innerRadius) + toleranceThousandths;
}

// The squared distance n of the centres scaled to thousandths squared, as the
// test compares it with the squared reach.
[[nodiscard]] constexpr std::int64_t scaledSquaredDistance(std::int64_t squaredDistance) {
  return thousandthsPerUnit * thousandthsPerUnit * squaredDistance;
}

// Whether a crater of radius `outerRadius` contains one of radius
// `innerRadius` whose centre lies at squared distance `squaredDistance`
// (at most 2 * 65535 * 65535), within the tolerance. 64 bits hold
// 1000000 * n and the squared reach, where 32 bits would wrap.
[[nodiscard]] constexpr bool reachesAround(std::int64_t squaredDistance, std::int16_t outerRadius,
                                           std::int16_t innerRadius) {
  const std::int64_t reach = reachOf(outerRadius, innerRadius);
  return reach >= 0 && scaledSquaredDistance(squaredDistance) <= reach * reach;
}

namespace detail::nesting {

// A centre difference of 16-bit values reaches 65535: its square needs more
// than 31 bits.
inline std::int64_t difference(std::int16_t a, std::int16_t b) { return std::int64_t{a} - b; }

}  // namespace detail::nesting

// The squared distance of the two craters' centres.
inline std::int64_t squaredDistance(const Crater& one, const Crater& other) {
  const std::int64_t dx = detail::nesting::difference(one.x, other.x);
  const std::int64_t dy = detail::nesting::difference(one.y, other.y);
  return dx * dx + dy * dy;
}

// Whether `inner` lies inside `outer`, within the tolerance.
inline bool encloses(const Crater& outer, const Crater& inner) {
  return reachesAround(squaredDistance(outer, inner), outer.r, inner.r);
}

}  // namespace craters
