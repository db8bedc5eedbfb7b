// A kind of program of the tests' own, built on the library's seam as the
// library's kinds are: a tally reads the integers of the one file its command
// line names and ends with one of its two outcomes, counted (with the count)
// or failed. Its protocols (protocols/) say them each in their own way.
#pragma once

#include <cstdint>

#include "checking/check_stream.h"
#include "checking/result_code.h"

namespace checking::tally {

// The tally's outcomes, as the verdicts its protocols speak.
inline constexpr ResultCode counted = verdictOk;
inline constexpr ResultCode failed = verdictCheckFailed;

// The list file, the tally's one stream; what it cannot read is a failure.
extern CheckStream listStream;

// First thing in main: the command line read, the list file opened, the
// standard channels given out as the protocol chose.
void start(int argc, char** argv);

// Ends the program as counted, with `count` as its message.
[[noreturn]] void finishCounted(std::int64_t count);

}  // namespace checking::tally
