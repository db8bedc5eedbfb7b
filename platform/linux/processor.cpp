#if !defined(_WIN32)

#include "platform/processor.h"

// glibc's header is written for C: g++ takes its _Bool, clang++ does not.
#if defined(__x86_64__) && !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#define CHECKING_GLIBC_CPU_FEATURES 1
#include <sys/platform/x86.h>
#endif

namespace checking::detail::platform {

bool processorRunsAvx2() {
#if defined(CHECKING_GLIBC_CPU_FEATURES)
  // glibc's start-up has asked already, for its own string functions;
  // "active" holds the system's consent as well as the processor's.
  return CPU_FEATURE_ACTIVE(AVX2);
#elif defined(__x86_64__)
  // Another compiler or C library: the compiler's run-time asks the
  // processor, once, as the program starts.
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace checking::detail::platform

#undef CHECKING_GLIBC_CPU_FEATURES

#endif  // !defined(_WIN32)
