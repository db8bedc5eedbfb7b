#if !defined(_WIN32)

#include "platform/linux/descriptors.h"

#include <unistd.h>

#include <cerrno>

namespace checking::detail::platform::linux_io {

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace checking::detail::platform::linux_io

#endif  // !defined(_WIN32)
