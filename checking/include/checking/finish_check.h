// The single way out of every check.
#pragma once

#include "checking/result_code.h"
#include "checking/text_argument.h"

namespace checking {

// Decides the verdict of the code and comment (an accepted answer must be
// followed by nothing but blanks in the output), reports it as the linked
// protocol speaks, and ends the process with the exit status.
// An accepted verdict needs no comment: finishCheck(verdictOk). The code is
// taken as an int so that none wraps into another: one outside -128..127 is
// the setter's mistake and fails the check, naming it.
[[noreturn]] void finishCheck(int code, TextArgument comment = {});

// A check of the setter's own that holds in every build, NDEBUG or not: when
// `condition` is false, it ends the check as a failure with `text` as its
// comment.
void require(bool condition, TextArgument text);

// Ends the check with a score in [0, 1], the fraction of the test's worth the
// output earned, spoken in the protocol's own form (the guide's table); a full
// score, like an accepted answer, must be followed by nothing but blanks. A
// score outside [0, 1], or NaN, fails the check as the setter's mistake.
[[noreturn]] void finishWithScore(double score, TextArgument comment = {});

// Ends the check with a score of the problem's own scale, finite and not
// negative, for ICPC's scored problems (score.txt); every other protocol
// fails the check, having no place for it.
[[noreturn]] void finishWithAbsoluteScore(double score, TextArgument comment = {});

}  // namespace checking
