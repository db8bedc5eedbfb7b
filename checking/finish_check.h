// The single way out of every check.
#pragma once

#include <string_view>

#include "checking/verdict.h"

namespace checking {

// Decides the verdict of the code and comment (an accepted answer must be
// followed by nothing but blanks), reports it on the console or in the result
// file, and ends the process with the exit status. Never returns.
[[noreturn]] void finishCheck(ResultCode code, std::string_view comment);

}  // namespace checking
