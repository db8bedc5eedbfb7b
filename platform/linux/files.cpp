#if !defined(_WIN32)

#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/linux/descriptors.h"

namespace checking::detail::platform {
namespace linux_files {

using linux_io::retryingInterrupted;

constexpr int readFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
// Without O_TRUNC, so that a checked file reached by another name is found
// out before anything in it changes; without blocking, so that a FIFO nobody
// reads fails the open instead of hanging the check, and a full pipe the
// write. Without O_CREAT for a file that may only be emptied.
constexpr int writeFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
constexpr int createFlags = writeFlags | O_CREAT;
constexpr mode_t resultFileMode = 0666;
// Never through a symbolic link, so that a link left in the debug file's
// place cannot lead a program's own text into another file; without
// blocking, so that a FIFO nobody reads fails the open.
constexpr int debugFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_CREAT | O_NOFOLLOW;
constexpr mode_t debugFileMode = 0644;

bool closeChecked(int descriptor) {
  // Linux releases the descriptor even when close is interrupted; only a
  // real error says that written data may be lost.
  return ::close(descriptor) == 0 || errno == EINTR;
}

FileIdentity identityOfStatus(const struct stat& status) {
  return {FileIdentity::Kind::known, static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
}

constexpr FileIdentity unknownIdentity{FileIdentity::Kind::unknown, 0, 0};

// A file never opened is known by its name alone, as it is now.
bool leadsTo(const char* path, const FileIdentity& written) {
  struct stat status {};
  return path[0] != '\0' && retryingInterrupted([&] { return ::stat(path, &status); }) == 0 &&
         identityOfStatus(status) == written;
}

bool isGuarded(const FileIdentity& written, std::span<const GuardedFile> guarded) {
  const auto guards = [&written](const GuardedFile& file) {
    if (file.identity.kind != FileIdentity::Kind::none)
      return maybeSameFile(file.identity, written);
    return leadsTo(file.path, written);
  };
  return std::any_of(guarded.begin(), guarded.end(), guards);
}

// Another run's lock is waited for this long in all, over every file the
// check writes: something that holds a file for good (a judge's reader, a
// stuck run) must not hold the check with it.
constexpr std::int64_t lockWaitMilliseconds = 5000;
constexpr int lockRetryMilliseconds = 10;
constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;
constexpr std::int64_t millisecondsPerSecond = 1000;

// When the wait ends, from the first lock found held; -1 before that.
std::int64_t lockWaitEnd = -1;

// A clock that cannot be read leaves no wait: the check must still end.
bool lockWaitLeft() {
  timespec time{};
  if (::clock_gettime(CLOCK_MONOTONIC, &time) != 0) return false;
  const std::int64_t now = static_cast<std::int64_t>(time.tv_sec) * millisecondsPerSecond +
                           time.tv_nsec / nanosecondsPerMillisecond;
  if (lockWaitEnd < 0) lockWaitEnd = now + lockWaitMilliseconds;
  return now < lockWaitEnd;
}

// Runs that share a written file by mistake take turns, so that it ends
// with one run's whole text. The lock goes with the descriptor and ends at
// its close. A file system without locks still takes the file: writing it
// unlocked is no fault of the check's. False when another holder kept it past
// the wait.
bool lockAgainstOtherRuns(int descriptor) {
  for (;;) {
    if (retryingInterrupted([descriptor] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }) == 0)
      return true;
    if (errno != EWOULDBLOCK) return true;
    if (!lockWaitLeft()) return false;
    // A pause alone: poll with nothing to watch.
    static_cast<void>(::poll(nullptr, 0, lockRetryMilliseconds));
  }
}

// Waits, without limit, as a blocking read would; false when poll itself fails.
bool waitForData(int descriptor) {
  pollfd watched{descriptor, POLLIN, 0};
  for (;;) {
    if (::poll(&watched, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

bool truncated(int descriptor, off_t length) {
  return retryingInterrupted([=] { return ::ftruncate(descriptor, length); }) == 0;
}

bool statusOf(int descriptor, struct stat& status) {
  return retryingInterrupted([&] { return ::fstat(descriptor, &status); }) == 0;
}

bool empty(int descriptor) { return truncated(descriptor, 0); }

// An earlier text longer than this one would leave its tail after it.
bool cutTo(int descriptor, std::size_t length) {
  struct stat status {};
  if (!statusOf(descriptor, status)) return false;
  const off_t wanted = static_cast<off_t>(length);
  return status.st_size <= wanted || truncated(descriptor, wanted);
}

// Gives up a file that nothing was written to: closing it can lose nothing.
bool abandon(int descriptor) {
  ::close(descriptor);
  return false;
}

// A file opened for writing, locked when it is a regular one.
struct WrittenFile {
  int descriptor = -1;  // -1, as from open, when it cannot be written
  bool regular = false;
};

// Opens the file, locks it and learns what it is; none when it cannot be
// opened or is one of `guarded`, which is then left as it was.
WrittenFile openWritten(const char* path, int flags, std::span<const GuardedFile> guarded) {
  const int descriptor = retryingInterrupted([=] { return ::open(path, flags, resultFileMode); });
  if (descriptor < 0) return {};
  struct stat status {};
  if (!statusOf(descriptor, status)) {
    static_cast<void>(abandon(descriptor));
    return {};
  }
  const bool regular = S_ISREG(status.st_mode);
  if ((regular && !lockAgainstOtherRuns(descriptor)) ||
      isGuarded(identityOfStatus(status), guarded)) {
    static_cast<void>(abandon(descriptor));
    return {};
  }
  return {descriptor, regular};
}

bool closeDuplicate(int descriptor) {
  const int duplicate =
      retryingInterrupted([descriptor] { return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0); });
  return duplicate >= 0 && closeChecked(duplicate);
}

// A file system that writes back late (NFS, FUSE) reports at close that the
// data never arrived. Closing a duplicate first learns that while the file is
// still open (and still locked), so that a regular file can then be emptied;
// should even that fail, the check fails all the same.
bool closeWritten(const WrittenFile& file, bool written) {
  // A duplicate left open would hold the lock past the close.
  const bool complete = written && closeDuplicate(file.descriptor);
  if (!complete && file.regular) static_cast<void>(empty(file.descriptor));
  return closeChecked(file.descriptor) && complete;
}

}  // namespace linux_files

OpenedFile openForReading(const char* path) {
  const int descriptor =
      linux_io::retryingInterrupted([path] { return ::open(path, linux_files::readFlags); });
  if (descriptor < 0) {
    // ENOTDIR: a component of the path is a plain file, so the file is not there either.
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {noFile, missing ? OpenFailure::missing : OpenFailure::refused, {}};
  }
  struct stat status {};
  if (!linux_files::statusOf(descriptor, status))
    return {descriptor, OpenFailure::none, linux_files::unknownIdentity};
  if (S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    return {noFile, OpenFailure::missing, {}};
  }
  return {descriptor, OpenFailure::none, linux_files::identityOfStatus(status)};
}

std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(static_cast<int>(file), buffer, capacity);
    if (count >= 0) return count;
    if (errno == EINTR) continue;
    // A pipe its writer set non-blocking has simply no data yet.
    if ((errno != EAGAIN && errno != EWOULDBLOCK) ||
        !linux_files::waitForData(static_cast<int>(file)))
      return -1;
  }
}

FileIdentity linux_io::identityOf(int descriptor) {
  struct stat status {};
  if (!linux_files::statusOf(descriptor, status)) return linux_files::unknownIdentity;
  return linux_files::identityOfStatus(status);
}

int linux_io::openDebugFile(const char* path, std::span<const GuardedFile> guarded) {
  const int descriptor = ::open(path, linux_files::debugFlags, linux_files::debugFileMode);
  if (descriptor < 0) return -1;
  struct stat status {};
  const bool usable = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                      !linux_files::isGuarded(linux_files::identityOfStatus(status), guarded) &&
                      linux_files::empty(descriptor);
  if (usable) return descriptor;
  ::close(descriptor);
  return -1;
}

// A file that was only read loses nothing when closing it fails.
void closeFile(FileHandle file) { ::close(file); }

// Anything but a pipe or a FIFO fails with EBADF; an ordinary user is refused
// (EPERM) more than /proc/sys/fs/pipe-max-size or past that user's share of
// pipe memory.
bool enlargePipe(FileHandle file, std::size_t bytes) {
  const int granted = linux_io::retryingInterrupted(
      [=] { return ::fcntl(static_cast<int>(file), F_SETPIPE_SZ, static_cast<int>(bytes)); });
  return granted >= 0 && static_cast<std::size_t>(granted) >= bytes;
}

bool replaceFileContent(const char* path, std::string_view content,
                        std::span<const GuardedFile> guarded) {
  const linux_files::WrittenFile file =
      linux_files::openWritten(path, linux_files::createFlags, guarded);
  if (file.descriptor < 0) return false;
  // One write, never flushed to the disk: the judging system reads the file
  // right after the check, from the same page cache, and a flush would cost
  // more than the whole check while buying nothing a judge can observe. Only
  // a regular file has a length to cut; a device or a FIFO takes the content
  // as it comes.
  const bool written = linux_io::writeAll(file.descriptor, content) &&
                       (!file.regular || linux_files::cutTo(file.descriptor, content.size()));
  return linux_files::closeWritten(file, written);
}

// Done at every start, most often on the file the last run left or on none:
// an empty file needs neither the lock nor a cut, and since nothing is
// written, no late write-back error can be lost by a plain close.
bool emptyExistingFile(const char* path, std::span<const GuardedFile> guarded) {
  const int descriptor =
      linux_io::retryingInterrupted([=] { return ::open(path, linux_files::writeFlags); });
  if (descriptor < 0) return false;
  struct stat status {};
  const bool stale = linux_files::statusOf(descriptor, status) && S_ISREG(status.st_mode) &&
                     !linux_files::isGuarded(linux_files::identityOfStatus(status), guarded);
  const bool emptied =
      stale && (status.st_size == 0 ||
                (linux_files::lockAgainstOtherRuns(descriptor) && linux_files::empty(descriptor)));
  ::close(descriptor);
  return emptied;
}

}  // namespace checking::detail::platform

#endif  // !defined(_WIN32)
