// The ends of a check's process that no verdict decided.
#pragma once

#include "platform/process.h"

namespace checking::detail {

// Ends the check as a failure for an end of the process that came before any
// verdict. Once a verdict is being given it returns at once, doing nothing:
// the verdict is reported once, and an end in the middle of its report keeps
// its own outcome. For an abort it runs in a signal handler, which it may do:
// reporting allocates nothing, locks nothing and writes through the system's
// own calls.
void failUnverdictedEnd(detail::platform::OtherEnd end);

// Each of the library's protocols holds one object of it, made before main:
// a program that links a protocol and returns before startup fails the
// check, reported as the protocol reports with no command line read.
struct ExitBeforeStartupGuard {
  ExitBeforeStartupGuard();
};

}  // namespace checking::detail
