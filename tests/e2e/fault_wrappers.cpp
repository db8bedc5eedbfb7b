// Link-time wrappers (ld --wrap) of the system calls the Linux layer makes,
// for a test build of the check program: the real layer, with one call made
// to fail as a hostile host would. CRATERS_FAULT="<call>:<name>" names the
// call and the file, by the end of its path:
//
//   open       the open fails with EIO
//   read       every read fails with EIO
//   write      the first write takes half of its bytes, every later one
//              fails with ENOSPC: a disk that fills up
//   close      every close fails with EIO after releasing the descriptor, as
//              a file system reports a write-back that never arrived: the
//              close of the written file too, after the one that emptied an
//              earlier run's
//   ftruncate  every truncation fails with EIO
//   hold       nothing fails, but every write returns only after a pause, so
//              that runs sharing the file meet between their write and what
//              follows it
//
// Any other call, and every call on another file, goes through unchanged.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <string_view>

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int descriptor, void* buffer, size_t count);
ssize_t __real_write(int descriptor, const void* buffer, size_t count);
int __real_close(int descriptor);
int __real_ftruncate(int descriptor, off_t length);
}

namespace {

struct FaultPlan {
  std::string_view call;
  std::string_view fileEnd;
};

FaultPlan readPlan() {
  const char* variable = std::getenv("CRATERS_FAULT");
  if (variable == nullptr) return {};
  const std::string_view plan(variable);
  const std::size_t colon = plan.find(':');
  if (colon == std::string_view::npos) return {};
  return {plan.substr(0, colon), plan.substr(colon + 1)};
}

const FaultPlan& plan() {
  static const FaultPlan planned = readPlan();
  return planned;
}

// The faulty file, known by its device and inode once it is opened, so that
// every descriptor of it is found, duplicates included.
struct FaultyFile {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool faultSpent = false;  // for the faults that strike once
};

FaultyFile faulty;

bool namesFaultyFile(const char* path) {
  const std::string_view name(path);
  const std::string_view end = plan().fileEnd;
  return !end.empty() && name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

bool isFaultyFile(int descriptor) {
  struct stat status {};
  return faulty.known && ::fstat(descriptor, &status) == 0 && status.st_dev == faulty.device &&
         status.st_ino == faulty.inode;
}

bool strikes(std::string_view call, int descriptor) {
  return plan().call == call && isFaultyFile(descriptor);
}

int failWith(int error) {
  errno = error;
  return -1;
}

}  // namespace

extern "C" {

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list rest;
    va_start(rest, flags);
    mode = static_cast<mode_t>(va_arg(rest, int));
    va_end(rest);
  }
  const bool named = namesFaultyFile(path);
  if (named && plan().call == "open") return failWith(EIO);
  const int descriptor = __real_open(path, flags, mode);
  struct stat status {};
  if (named && descriptor >= 0 && ::fstat(descriptor, &status) == 0) {
    faulty.known = true;
    faulty.device = status.st_dev;
    faulty.inode = status.st_ino;
  }
  return descriptor;
}

ssize_t __wrap_read(int descriptor, void* buffer, size_t count) {
  if (strikes("read", descriptor)) return failWith(EIO);
  return __real_read(descriptor, buffer, count);
}

ssize_t __wrap_write(int descriptor, const void* buffer, size_t count) {
  if (strikes("hold", descriptor)) {
    const ssize_t written = __real_write(descriptor, buffer, count);
    constexpr timespec pause{0, 2'000'000};
    ::nanosleep(&pause, nullptr);
    return written;
  }
  if (!strikes("write", descriptor)) return __real_write(descriptor, buffer, count);
  if (faulty.faultSpent) return failWith(ENOSPC);
  faulty.faultSpent = true;
  return __real_write(descriptor, buffer, count / 2);
}

int __wrap_close(int descriptor) {
  const bool strike = strikes("close", descriptor);
  const int closed = __real_close(descriptor);
  return strike ? failWith(EIO) : closed;
}

int __wrap_ftruncate(int descriptor, off_t length) {
  if (strikes("ftruncate", descriptor)) return failWith(EIO);
  return __real_ftruncate(descriptor, length);
}

}  // extern "C"
