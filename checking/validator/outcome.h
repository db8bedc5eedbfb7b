// What the validator's protocols share: a verdict as one of the kind's three
// outcomes, in the kind's words.
#pragma once

#include <cstdint>

#include "checking/verdict.h"

namespace checking::detail::validator_outcome {

// The verdict as the validator's outcome: valid or invalid with the kind's
// own description, or a failure. Any other verdict (a setter's finishCheck
// with another code, a score) is a failure of the validator.
[[nodiscard]] Verdict shownVerdict(const Verdict& verdict);

struct ExitStatuses {
  std::uint8_t valid = 0;
  std::uint8_t invalid = 0;
  std::uint8_t failed = 0;
};

// The outcome in the exit status and, unless valid, its message on standard
// error: an invalid test's place and fault, a failure's description and
// comment.
[[nodiscard]] std::uint8_t reportOnStandardError(const Verdict& verdict,
                                                 const ExitStatuses& statuses);

}  // namespace checking::detail::validator_outcome
