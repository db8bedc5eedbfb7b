#if !defined(_WIN32)

#include "platform/linux/descriptors.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace checking::detail::platform::linux_io {

bool writeAll(int descriptor, std::string_view bytes, WhenFull whenFull) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && whenFull == WhenFull::wait &&
        waitWritable(descriptor))
      continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A reader that has gone wakes the wait too (POLLERR): the next write then
// says so.
bool waitWritable(int descriptor) {
  pollfd watched{descriptor, POLLOUT, 0};
  return retryingInterrupted([&] { return ::poll(&watched, 1, -1); }) >= 0;
}

}  // namespace checking::detail::platform::linux_io

#endif  // !defined(_WIN32)
