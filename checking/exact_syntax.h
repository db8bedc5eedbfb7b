// The exact forms a validator accepts, which no judge's reader need be as
// strict about: an integer or a decimal written one way only, so that a test
// says each value exactly as the problem's format does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace checking::detail {

// Decimal digits with an optional '-': no '+', no leading zero, no "-0".
// Nothing when the text is no such integer or lies outside int64_t.
std::optional<std::int64_t> exactInt64(std::string_view text);

// The digits of the greatest int64_t, 9223372036854775807: as many as a
// uint64_t holds whatever they are.
inline constexpr std::size_t mostInt64Digits = 19;

// The magnitude of the greatest int64_t; the least's is one past it.
inline constexpr auto mostInt64Magnitude =
    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// A decimal as written: an optional '-', the whole part by exactInt64's
// rule, an optional '.' and at least one digit after it; no exponent, and no
// negative zero ("-0", "-0.0"). Held as its text, so that it compares
// exactly, never through a rounded double.
struct ExactDecimal {
  bool negative = false;
  std::string_view whole;     // without a sign
  std::string_view fraction;  // the digits after the point, "" when none

  // -1, 0 or 1 as this decimal is below, equal to or above `other`.
  int compare(const ExactDecimal& other) const;
};

std::optional<ExactDecimal> exactDecimal(std::string_view text);

}  // namespace checking::detail
