#if defined(_WIN32)

#include "platform/processor.h"

namespace checking::detail::platform {

bool processorRunsAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
  // The compiler's run-time asks the processor once, at start-up: beside a
  // Windows process's own start it costs nothing to speak of.
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
