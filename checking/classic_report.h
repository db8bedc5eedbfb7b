// The library's own protocol's verdict, as the checker and the interactor
// both speak it: in the result file when the command line names one,
// otherwise on the console and in the exit status.
#pragma once

#include <cstdint>

#include "checking/verdict.h"

namespace checking::detail {

// Recorded before any file is opened, so that a verdict from opening (a
// missing output) is already written to the result file; "" for none.
void recordResultFile(const char* path);

// The verdict in the result file or on the console, and the exit status.
[[nodiscard]] std::uint8_t reportClassicVerdict(const Verdict& decided);

}  // namespace checking::detail
