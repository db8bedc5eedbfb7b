// Why the library itself ends a check, carried from the place that decides it
// into the verdict, so that nothing after it has to read the reason back out
// of a message.
#pragma once

#include <string_view>

#include "checking/check_stream.h"
#include "checking/result_code.h"
#include "checking/verdict.h"

namespace checking::detail {

struct VerdictCause {
  constexpr VerdictCause() = default;
  constexpr VerdictCause(VerdictReason why, std::string_view refused = {})
      : reason(why), token(refused) {}

  VerdictReason reason = VerdictReason::setter;
  std::string_view token;  // the refused token, for VerdictReason::refusedToken
};

// verdictFor with the cause in the verdict; codes 3 and 4 are an invalid code
// whatever the cause.
[[nodiscard]] Verdict verdictOf(ResultCode code, std::string_view comment, VerdictCause cause);

// finishCheck for a verdict the library decides.
[[noreturn]] void finishFor(VerdictCause cause, ResultCode code, std::string_view comment);

// CheckStream::streamError for a fault the library finds in a stream's
// content, charged by the stream's role like the setter's own.
[[noreturn]] void failStream(const CheckStream& stream, VerdictCause cause, ResultCode code,
                             std::string_view message);

}  // namespace checking::detail
