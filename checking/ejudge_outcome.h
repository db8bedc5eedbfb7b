// The ejudge verdict, as the checker and the interactor both speak it: the
// exit status, the message line on standard error.
#pragma once

#include <cstdint>

#include "checking/verdict.h"

namespace checking::detail {

// Whether ejudge hears the verdict as accepted: exit status 0.
[[nodiscard]] bool ejudgeAccepts(const Verdict& verdict);

// 0 accepted (a full score too), 4 presentation error, 5 wrong answer
// (partial credit and a lower score too), 6 a failure of the check.
[[nodiscard]] std::uint8_t reportEjudgeVerdict(const Verdict& decided);

}  // namespace checking::detail
