// The ICPC problem-package protocol's verdict (Kattis problemtools,
// DOMjudge), as the checker and the interactor both speak it: the exit
// status, and the message and the score in the feedback folder.
#pragma once

#include <cstdint>

#include "checking/verdict.h"

namespace checking::detail {

// Taken before the command line is judged, so that a refused command line is
// reported in judgeerror.txt as every other failure is. Gives the path of
// judgemessage.txt there, which the start-up empties of an earlier run's.
const char* nameFeedbackFolder(const char* directory);

// 42 accepted (a score with it), 43 rejected, 5 a failure of the check.
[[nodiscard]] std::uint8_t reportIcpcVerdict(const Verdict& verdict);

}  // namespace checking::detail
