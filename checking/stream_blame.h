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
// failure of the check, with the stream's name; in a validated input the
// test is invalid where the refused item starts (`at`).
[[noreturn]] void blameContent(StreamRole role, std::string_view name, VerdictCause cause,
                               ResultCode code, std::string_view message, const TextPosition& at);

// A test input that breaks its form. The validator kind owns this ending
// and gives it the invalid outcome; until a kind reports that outcome, an
// invalid test fails the check, saying where.
[[noreturn]] void refuseValidatedInput(std::string_view name, std::string_view message,
                                       const TextPosition& at);

// Whoever's stream it is, a failed read or open is the checking
// environment's fault: never the contestant's, never the test's.
[[noreturn]] void failRead(std::string_view name);
[[noreturn]] void failOpen(std::string_view name);

}  // namespace checking::detail
