// Real numbers: the reader, and the comparison that judging systems' default
// comparators make of a real answer.
#pragma once

#include "checking/check_stream.h"

namespace checking {

// The next blank-separated real number, as the nearest double (correctly
// rounded, whatever the locale). The token is an optional sign, then digits
// with an optional fractional part ("5", "5.", "5.25") or a fractional part
// alone (".25"), then an optional exponent ("e" or "E", an optional sign,
// digits): 1, +1, -0.25, .5, 5., 1e5, 2.5E-3. Skips the blanks before it and
// leaves the cursor on the byte after it. Ends the check when the stream holds
// nothing but blanks; when the token is anything else (inf, nan, hexadecimal,
// a lone sign or point, a comma for the point) or its value is out of range:
// a magnitude past the largest double, or one so small that it rounds to
// zero (1e-400), while the smallest subnormal doubles are read; and when the
// token is longer than 255 characters.
[[nodiscard]] double readReal(CheckStream& stream);

// Whether `given` is within the tolerances of `expected`: |given - expected|
// is at most absoluteTolerance, or at most relativeTolerance * |expected|.
// Computed in double, in this order, so the answer is the same on every
// machine. Exactly at a tolerance is close. An expected 0 leaves only the
// absolute tolerance, since the relative one is then 0; negative values are
// measured by their magnitude; a tolerance of 0 asks for equality (0 and -0
// are equal). Differences that overflow are never close to a finite tolerance.
[[nodiscard]] bool realsClose(double expected, double given, double absoluteTolerance,
                              double relativeTolerance);

}  // namespace checking
