// How the streams that read on demand end the check: a bad content charged
// by the stream's role, a read error always to the check itself, each with
// its reason.
#pragma once

#include <string_view>

#include "checking/check_stream.h"
#include "checking/result_code.h"
#include "checking/verdict.h"
#include "checking/verdict_cause.h"

namespace checking::detail {

// In the output the caller's code stands; in the input or answer it is a
// failure of the check, with the stream's name; in a validated input a fault
// of the content (any code but a failure's) makes the test invalid where the
// refused item starts (`at`).
[[noreturn]] void blameContent(StreamRole role, std::string_view name, VerdictCause cause,
                               ResultCode code, std::string_view message, const TextPosition& at);

// A test input that breaks its form: the place where it went wrong, then
// `message` ("строка 3, столбец 7: ожидался пробел, ..."); `token` is the
// refused one, if any. A validator's start makes this its invalid outcome
// (judgeInvalidInputAs); in any other program a test's fault is the jury's,
// a failure of the check.
[[noreturn]] void refuseValidatedInput(std::string_view message, const TextPosition& at,
                                       std::string_view token = {});
void judgeInvalidInputAs(ResultCode code);

// Whoever's stream it is, a failed read or open is the checking
// environment's fault: never the contestant's, never the test's.
[[noreturn]] void failRead(std::string_view name);
[[noreturn]] void failOpen(std::string_view name);

}  // namespace checking::detail
