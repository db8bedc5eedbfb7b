// How the streams that read on demand end the check: a bad content charged
// by the stream's role, a read error always to the check itself.
#pragma once

#include <string_view>

#include "checking/check_stream.h"
#include "checking/on_demand_bytes.h"
#include "checking/result_code.h"
#include "checking/text_argument.h"

namespace checking::detail {

// In the output the caller's code stands; in the input or answer it is a
// failure of the check, with the stream's name; in a validated input the
// test is invalid where the refused item starts.
[[noreturn]] void blameContent(StreamRole role, std::string_view name, ResultCode code,
                               TextArgument message, const StreamPosition& at);

// A test input that breaks its form. The validator kind owns this ending
// and gives it the invalid outcome; until a kind reports that outcome, an
// invalid test fails the check, saying where.
[[noreturn]] void refuseValidatedInput(std::string_view name, TextArgument message,
                                       const StreamPosition& at);

// Whoever's stream it is, a failed read or open is the checking
// environment's fault: never the contestant's, never the test's.
[[noreturn]] void failRead(std::string_view name);
[[noreturn]] void failOpen(std::string_view name);

}  // namespace checking::detail
