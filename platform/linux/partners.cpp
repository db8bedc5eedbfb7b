#if !defined(_WIN32)

#include "platform/partners.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/descriptors.h"

namespace checking::detail::platform {

// EPIPE, not SIGPIPE: the process blocks that signal from its start.
PartnerWrite writePartner(FileHandle file, const std::uint8_t* bytes, std::size_t size) {
  for (;;) {
    const ssize_t written = ::write(static_cast<int>(file), bytes, size);
    if (written > 0) return {WriteOutcome::written, static_cast<std::size_t>(written)};
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return {WriteOutcome::full, 0};
    if (written < 0 && errno == EPIPE) return {WriteOutcome::gone, 0};
    return {WriteOutcome::failed, 0};
  }
}

FileHandle standardOutputPartner() { return linux_io::standardOutput; }

// Blocking, unlike a written file's open: the partner's open of the other
// end is what it waits for.
OpenedFile openPartnerForWriting(const char* path) {
  const int descriptor = linux_io::retryingInterrupted(
      [path] { return ::open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY); });
  if (descriptor < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {noFile, missing ? OpenFailure::missing : OpenFailure::refused, {}};
  }
  return {descriptor, OpenFailure::none, linux_io::identityOf(descriptor)};
}

bool waitUntilWritable(FileHandle file) { return linux_io::waitWritable(static_cast<int>(file)); }

}  // namespace checking::detail::platform

#endif  // !defined(_WIN32)
