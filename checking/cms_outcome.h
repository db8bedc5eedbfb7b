// The CMS verdict, as the comparator and the Communication task's manager
// both speak it: the outcome on standard output's first line, the text on
// standard error's; a non-zero exit status only for a failure of the check,
// which makes CMS fail the evaluation.
#pragma once

#include <cstdint>

#include "checking/verdict.h"

namespace checking::detail {

[[nodiscard]] std::uint8_t reportCmsVerdict(const Verdict& decided);

}  // namespace checking::detail
