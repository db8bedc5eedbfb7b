#include "platform/processor.h"

#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif

namespace platform {

bool processorRunsAvx2() {
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
  // glibc's start-up has asked already, for its own string functions; "active"
  // holds the system's consent as well as the processor's.
  return CPU_FEATURE_ACTIVE(AVX2);
#elif defined(__x86_64__)
  // An older C library: the compiler's run-time asks the processor once, at
  // start-up.
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace platform
