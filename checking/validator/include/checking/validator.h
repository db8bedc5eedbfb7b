// The validator kind: a program that reads a test's input in the exact form
// the problem gives it and ends with one of three outcomes, valid, invalid
// (the message says where and why: "строка 3, столбец 7: ожидалось целое
// число в [1, 500], найдено "501"") or failure (of the validator itself: a
// read error, a command line or parameter that does not fit). Its protocols
// (protocols/) speak them as each judging system's validators do.
#pragma once

#include <string_view>

#include "checking/result_code.h"
#include "checking/strict_stream.h"
#include "checking/text_argument.h"

namespace checking::validator {

// The validator's outcomes, as the verdicts its protocols speak.
inline constexpr ResultCode valid = verdictOk;
inline constexpr ResultCode invalid = verdictWrongAnswer;
inline constexpr ResultCode failed = verdictCheckFailed;

// The test's input, the validator's one stream, read by the strict readers
// (checking/strict_stream.h): what breaks the form asked for makes the test
// invalid where the refused item starts.
extern StrictStream input;

// First thing in main: the command line read, the test's input opened, the
// standard channels given out as the protocol chose.
void start(int argc, char** argv);

// The subtask the judge names, "" when none: CMS's second parameter, DMOJ's
// batch number, and in the other protocols the named parameter subtask=.
[[nodiscard]] std::string_view subtask();

// Ends the program as valid once the input is at its end; a byte left after
// the last one read makes the test invalid there.
[[noreturn]] void finishValid();

// Ends the program as invalid over a fault the readers cannot see (two
// craters that overlap, say), placed where the item last read starts.
[[noreturn]] void finishInvalid(TextArgument message);

}  // namespace checking::validator
