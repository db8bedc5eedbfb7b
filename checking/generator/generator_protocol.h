// What a generator's protocol says beyond its command line and report.
#pragma once

namespace checking::detail::generator {

// Defined by each generator protocol: whether the judging system reads the
// test's expected output (on standard error).
bool protocolTakesExpectedOutput();

}  // namespace checking::detail::generator
