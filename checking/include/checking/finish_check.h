// The single way out of every check.
#pragma once

#include "checking/result_code.h"
#include "checking/text_argument.h"

namespace checking {

// Decides the verdict of the code and comment (an accepted answer must be
// followed by nothing but blanks in the output), reports it as the linked
// protocol speaks, and ends the process with the exit status.
// An accepted verdict needs no comment: finishCheck(verdictOk).
[[noreturn]] void finishCheck(ResultCode code, TextArgument comment = {});

}  // namespace checking
