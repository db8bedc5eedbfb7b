// What the Linux layer learns of the process at its start, before it holds
// the standard descriptors open.
#pragma once

#if !defined(_WIN32)

namespace checking::detail::platform::linux_start {

// Whether a standard descriptor (0, 1 or 2) was open when the process
// started: one that was not is held on /dev/null, and is no stream at all.
bool wasOpenAtStart(int standardDescriptor);

}  // namespace checking::detail::platform::linux_start

#endif  // !defined(_WIN32)
