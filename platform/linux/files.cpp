#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/descriptors.h"

namespace platform {
namespace {

constexpr int readFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
// Without O_TRUNC, so that a checked file reached by another name is found
// out before anything in it changes; without blocking, so that a FIFO nobody
// reads fails the open instead of hanging the check, and a full pipe the
// write.
constexpr int writeFlags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
constexpr mode_t resultFileMode = 0666;

bool isDirectory(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

bool closeChecked(int descriptor) {
  // Linux releases the descriptor even when close is interrupted; only a
  // real error says that written data may be lost.
  return ::close(descriptor) == 0 || errno == EINTR;
}

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool isGuarded(const struct stat& written, std::span<const GuardedFile> guarded) {
  for (const GuardedFile& file : guarded) {
    struct stat status {};
    const bool known = file.file != noFile
                           ? ::fstat(file.file, &status) == 0
                           : file.path[0] != '\0' && ::stat(file.path, &status) == 0;
    if (known && sameFile(status, written)) return true;
  }
  return false;
}

bool empty(int descriptor) { return ::ftruncate(descriptor, 0) == 0; }

// Gives up a file that nothing was written to: closing it can lose nothing.
bool abandon(int descriptor) {
  ::close(descriptor);
  return false;
}

// Opens the file for writing and learns what it is; -1, as from open, when
// it cannot be opened or is one of `guarded`, which is then left as it was.
int openNewFile(const char* path, std::span<const GuardedFile> guarded, struct stat& status) {
  const int descriptor = ::open(path, writeFlags, resultFileMode);
  if (descriptor < 0) return -1;
  if (::fstat(descriptor, &status) != 0 || isGuarded(status, guarded)) {
    static_cast<void>(abandon(descriptor));
    return -1;
  }
  return descriptor;
}

// A file system that writes back late (NFS, FUSE) reports at close that the
// data never arrived. Closing a duplicate first learns that while the file is
// still open, so that a regular file can then be emptied; should even that
// fail, the check fails all the same.
bool closeWritten(int descriptor, bool regular, bool written) {
  const int duplicate = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  const bool complete = written && duplicate >= 0 && closeChecked(duplicate);
  if (!complete && regular) static_cast<void>(empty(descriptor));
  return closeChecked(descriptor) && complete;
}

}  // namespace

OpenedFile openForReading(const char* path) {
  const int descriptor = ::open(path, readFlags);
  if (descriptor < 0) {
    // ENOTDIR: a component of the path is a plain file, so the file is not there either.
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {noFile, missing ? OpenFailure::missing : OpenFailure::refused};
  }
  if (isDirectory(descriptor)) {
    ::close(descriptor);
    return {noFile, OpenFailure::missing};
  }
  return {descriptor, OpenFailure::none};
}

std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(file, buffer, capacity);
    if (count >= 0) return count;
    if (errno != EINTR) return -1;
  }
}

// A file that was only read loses nothing when closing it fails.
void closeFile(FileHandle file) { ::close(file); }

// Anything but a pipe or a FIFO fails with EBADF; an ordinary user is refused
// (EPERM) more than /proc/sys/fs/pipe-max-size or past that user's share of
// pipe memory.
bool enlargePipe(FileHandle file, std::size_t bytes) {
  const int granted = ::fcntl(static_cast<int>(file), F_SETPIPE_SZ, static_cast<int>(bytes));
  return granted >= 0 && static_cast<std::size_t>(granted) >= bytes;
}

bool writeNewFile(const char* path, std::string_view content,
                  std::span<const GuardedFile> guarded) {
  struct stat status {};
  const int descriptor = openNewFile(path, guarded, status);
  if (descriptor < 0) return false;
  // Only a regular file has a length to empty; a device or a FIFO takes the
  // content as it comes. An empty file, or one no longer than the content,
  // is simply written over: emptying it first would cost as much as the
  // whole check.
  const bool regular = S_ISREG(status.st_mode);
  const bool longer = regular && status.st_size > static_cast<off_t>(content.size());
  if (longer && !empty(descriptor)) return abandon(descriptor);
  // One write, never flushed to the disk: the judging system reads the file
  // right after the check, from the same page cache, and a flush would cost
  // more than the whole check while buying nothing a judge can observe.
  const bool written = linux_io::writeAll(descriptor, content);
  return closeWritten(descriptor, regular, written);
}

FileHandle createNewFile(const char* path, std::span<const GuardedFile> guarded) {
  struct stat status {};
  const int descriptor = openNewFile(path, guarded, status);
  if (descriptor < 0) return noFile;
  // The total length is not known before the last piece: a regular file is
  // emptied before the first.
  if (S_ISREG(status.st_mode) && status.st_size > 0 && !empty(descriptor)) {
    static_cast<void>(abandon(descriptor));
    return noFile;
  }
  return descriptor;
}

bool appendToFile(FileHandle file, std::string_view bytes) {
  return linux_io::writeAll(static_cast<int>(file), bytes);
}

bool closeNewFile(FileHandle file, bool complete) {
  const int descriptor = static_cast<int>(file);
  struct stat status {};
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  return closeWritten(descriptor, regular, complete);
}

}  // namespace platform
