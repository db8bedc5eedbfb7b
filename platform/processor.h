// What the processor offers beyond what the build may assume of every
// processor of its kind.
#pragma once

namespace checking::detail::platform {

// Whether AVX2 instructions run here: the processor has them and the system
// keeps their registers. Answered from what the process already learnt as it
// started, where the system's libraries learn it: on a virtual machine each
// question to the processor itself (cpuid) traps to the hypervisor and costs
// microseconds, a few per cent of an ordinary check.
bool processorRunsAvx2();

}  // namespace checking::detail::platform
