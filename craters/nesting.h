// The judgement of the contestant's answer: the crater count, and the nesting
// of the listed craters.
#pragma once

#include "craters/crater_table.h"

namespace craters {

// The overshoot a containing crater may have, so that internal tangency
// computed in floating point is not rejected.
inline constexpr long double nestingTolerance = 0.001L;

// Whether `inner` lies inside `outer`, within the tolerance.
bool encloses(const Crater& outer, const Crater& inner);

// Reads the jury's count and the contestant's count and list. Returns when
// the answer passes; otherwise ends the check with a wrong answer (or the
// format error of a missing or malformed number).
void verifyAnswer();

}  // namespace craters
