// The integer syntax of checked files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace checking {

// The value of a whole token, or nothing when the token is not an integer.
// An optional sign, then either decimal digits whose signed value fits in 32
// bits, or "$" and hexadecimal digits forming a 32-bit two's-complement
// pattern, which a "-" negates with wrap-around. Leading zeros are allowed.
std::optional<std::int32_t> parseInteger(std::string_view token);

}  // namespace checking
