// Descriptors as the Linux layer uses them: the standard three, writing
// until all is written, the one loop every writer of the layer goes through,
// and who the file behind a descriptor is.
#pragma once

#if !defined(_WIN32)

#include <cerrno>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace checking::detail::platform::linux_io {

inline constexpr int standardInput = 0;
inline constexpr int standardOutput = 1;
inline constexpr int standardError = 2;
inline constexpr int standardDescriptors = 3;

// What a write does with a pipe that is full: fail, for the files the
// layer opens itself, or wait for room, for a standard stream that whoever
// started the check may have made non-blocking.
enum class WhenFull { fail, wait };

// False when the descriptor took less than all of `bytes`; an interrupted
// write is resumed.
[[nodiscard]] bool writeAll(int descriptor, std::string_view bytes,
                            WhenFull whenFull = WhenFull::fail);

// Waits until the descriptor takes bytes again, or has an error to tell;
// false when the wait itself fails.
[[nodiscard]] bool waitWritable(int descriptor);

// Makes the call again for as long as a signal interrupts it (EINTR), so
// that no call of the layer fails for a signal the check never sees. Not for
// close: Linux has released the descriptor even then.
template <typename Call>
auto retryingInterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// The identity of the open file, unknown when fstat fails.
FileIdentity identityOf(int descriptor);

// The regular file at `path`, opened for writing and emptied, created when
// missing; -1 when it is reached through a symbolic link, is no regular file,
// is one of `guarded` (then left as it was) or cannot be opened.
int openDebugFile(const char* path, std::span<const GuardedFile> guarded);

}  // namespace checking::detail::platform::linux_io

#endif  // !defined(_WIN32)
