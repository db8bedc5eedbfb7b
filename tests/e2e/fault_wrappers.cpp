// Link-time wrappers (ld --wrap) of the system calls the Linux layer makes,
// for a test build of a program: the real layer, with calls made to fail as
// a hostile host would. CRATERS_FAULT="<call>:<name>" names the call and the
// file, by the end of its path:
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
//   flock      every lock is held by someone else (EWOULDBLOCK); the pauses
//              of the wait (poll without descriptors) return at once and move
//              the clock (clock_gettime) on by their length instead
//   hold       nothing fails, but every write returns only after a pause, so
//              that runs sharing the file meet between their write and what
//              follows it
//
// Any other call, and every call on another file, goes through unchanged.
//
// CRATERS_FAULT_AT="<N>:<kind>" counts every wrapped call instead, from 1,
// and strikes the N-th, whatever its file:
//
//   fail   it fails with the persistent error that fits the call
//   eintr  it fails with EINTR, doing nothing (close: after releasing the
//          descriptor, as Linux does)
//   eagain a read or write of a pipe fails with EAGAIN; any other call is
//          left alone
//
// CRATERS_FAULT_TALLY names a file that every wrapped call appends a line to:
// "<call> <file>", the file's path as it was opened ("stdin", "stdout" and
// "stderr" for the standard three, "-" for none), then " pipe" for a pipe.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int descriptor, void* buffer, size_t count);
ssize_t __real_write(int descriptor, const void* buffer, size_t count);
int __real_close(int descriptor);
int __real_ftruncate(int descriptor, off_t length);
int __real_fstat(int descriptor, struct stat* status);
int __real_stat(const char* path, struct stat* status);
int __real_flock(int descriptor, int operation);
int __real_fcntl(int descriptor, int command, ...);
int __real_poll(pollfd* descriptors, nfds_t count, int timeout);
int __real_clock_gettime(clockid_t clock, timespec* time);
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

// The counted fault: the call it strikes (0 for none) and how.
struct CountedFault {
  long strikes = 0;
  std::string_view kind;
};

CountedFault readCountedFault() {
  const char* variable = std::getenv("CRATERS_FAULT_AT");
  if (variable == nullptr) return {};
  const std::string_view value(variable);
  CountedFault fault;
  const auto [end, error] =
      std::from_chars(value.data(), value.data() + value.size(), fault.strikes);
  if (error != std::errc() || end == value.data() + value.size() || *end != ':') return {};
  fault.kind = value.substr(static_cast<std::size_t>(end - value.data()) + 1);
  return fault;
}

const CountedFault& countedFault() {
  static const CountedFault planned = readCountedFault();
  return planned;
}

long callsMade = 0;

// The paths the descriptors were opened with, cut to fit: the tally's names.
constexpr std::size_t namedDescriptors = 64;
constexpr std::size_t nameCapacity = 256;
std::array<std::array<char, nameCapacity>, namedDescriptors> descriptorNames{};

void nameDescriptor(int descriptor, std::string_view name) {
  if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= namedDescriptors) return;
  std::array<char, nameCapacity>& slot = descriptorNames[static_cast<std::size_t>(descriptor)];
  name = name.substr(0, nameCapacity - 1);
  std::memcpy(slot.data(), name.data(), name.size());
  slot[name.size()] = '\0';
}

std::string_view nameOf(int descriptor) {
  if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= namedDescriptors) return "-";
  const char* name = descriptorNames[static_cast<std::size_t>(descriptor)].data();
  if (name[0] != '\0') return name;
  constexpr std::array<std::string_view, 3> standard = {"stdin", "stdout", "stderr"};
  return static_cast<std::size_t>(descriptor) < standard.size()
             ? standard[static_cast<std::size_t>(descriptor)]
             : "-";
}

bool isPipe(int descriptor) {
  struct stat status {};
  return descriptor >= 0 && __real_fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

int tallyDescriptor() {
  static const int opened = [] {
    const char* path = std::getenv("CRATERS_FAULT_TALLY");
    if (path == nullptr) return -1;
    return __real_open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }();
  return opened;
}

void tally(std::string_view call, std::string_view file, bool pipe) {
  const int tallied = tallyDescriptor();
  if (tallied < 0) return;
  std::array<char, nameCapacity + 32> line{};
  std::size_t size = 0;
  for (const std::string_view part :
       {call, std::string_view(" "), file, pipe ? std::string_view(" pipe") : std::string_view(),
        std::string_view("\n")}) {
    // An empty view may point nowhere, which memcpy must not be given.
    if (part.empty()) continue;
    std::memcpy(line.data() + size, part.data(), part.size());
    size += part.size();
  }
  static_cast<void>(__real_write(tallied, line.data(), size));
}

// How the counted fault strikes this call, if this is its call.
enum class Strike { none, fail, interrupt, wouldBlock };

Strike countCall(std::string_view call, std::string_view file, int descriptor) {
  ++callsMade;
  const bool pipe = isPipe(descriptor);
  tally(call, file, pipe);
  if (callsMade != countedFault().strikes) return Strike::none;
  const std::string_view kind = countedFault().kind;
  if (kind == "fail") return Strike::fail;
  if (kind == "eintr") return Strike::interrupt;
  const bool transfer = call == "read" || call == "write";
  if (kind == "eagain" && transfer && pipe) return Strike::wouldBlock;
  return Strike::none;
}

Strike countCall(std::string_view call, int descriptor) {
  return countCall(call, nameOf(descriptor), descriptor);
}

int failWith(int error) {
  errno = error;
  return -1;
}

// The error a struck call fails with, when it is one the call can give.
int errorOf(Strike strike, int persistent) {
  return strike == Strike::interrupt ? EINTR : strike == Strike::wouldBlock ? EAGAIN : persistent;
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

// How far the flock plan has moved the clock on.
long long skippedNanoseconds = 0;

bool namesFaultyFile(const char* path) {
  const std::string_view name(path);
  const std::string_view end = plan().fileEnd;
  return !end.empty() && name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

bool isFaultyFile(int descriptor) {
  struct stat status {};
  return faulty.known && __real_fstat(descriptor, &status) == 0 && status.st_dev == faulty.device &&
         status.st_ino == faulty.inode;
}

bool strikes(std::string_view call, int descriptor) {
  return plan().call == call && isFaultyFile(descriptor);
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
  const Strike strike = countCall("open", path, -1);
  if (strike != Strike::none) return failWith(errorOf(strike, EACCES));
  const bool named = namesFaultyFile(path);
  if (named && plan().call == "open") return failWith(EIO);
  const int descriptor = __real_open(path, flags, mode);
  nameDescriptor(descriptor, path);
  struct stat status {};
  if (named && descriptor >= 0 && __real_fstat(descriptor, &status) == 0) {
    faulty.known = true;
    faulty.device = status.st_dev;
    faulty.inode = status.st_ino;
  }
  return descriptor;
}

int __wrap_fstat(int descriptor, struct stat* status) {
  const Strike strike = countCall("fstat", descriptor);
  if (strike != Strike::none) return failWith(errorOf(strike, EIO));
  return __real_fstat(descriptor, status);
}

int __wrap_stat(const char* path, struct stat* status) {
  const Strike strike = countCall("stat", path, -1);
  if (strike != Strike::none) return failWith(errorOf(strike, EACCES));
  return __real_stat(path, status);
}

ssize_t __wrap_read(int descriptor, void* buffer, size_t count) {
  const Strike strike = countCall("read", descriptor);
  if (strike != Strike::none) return failWith(errorOf(strike, EIO));
  if (strikes("read", descriptor)) return failWith(EIO);
  return __real_read(descriptor, buffer, count);
}

ssize_t __wrap_write(int descriptor, const void* buffer, size_t count) {
  const Strike strike = countCall("write", descriptor);
  if (strike != Strike::none) return failWith(errorOf(strike, ENOSPC));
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
  const Strike strike = countCall("close", descriptor);
  const bool named = strikes("close", descriptor);
  nameDescriptor(descriptor, "");
  const int closed = __real_close(descriptor);
  if (strike != Strike::none) return failWith(errorOf(strike, EIO));
  return named ? failWith(EIO) : closed;
}

int __wrap_ftruncate(int descriptor, off_t length) {
  const Strike strike = countCall("ftruncate", descriptor);
  if (strike != Strike::none) return failWith(errorOf(strike, EIO));
  if (strikes("ftruncate", descriptor)) return failWith(EIO);
  return __real_ftruncate(descriptor, length);
}

int __wrap_flock(int descriptor, int operation) {
  const Strike strike = countCall("flock", descriptor);
  if (strike != Strike::none) return failWith(errorOf(strike, ENOLCK));
  if (strikes("flock", descriptor)) return failWith(EWOULDBLOCK);
  return __real_flock(descriptor, operation);
}

int __wrap_fcntl(int descriptor, int command, ...) {
  va_list rest;
  va_start(rest, command);
  const long argument = va_arg(rest, long);
  va_end(rest);
  const Strike strike = countCall("fcntl", descriptor);
  if (strike != Strike::none)
    return failWith(errorOf(strike, command == F_DUPFD_CLOEXEC ? EMFILE : EBADF));
  const int result = __real_fcntl(descriptor, command, argument);
  if (command == F_DUPFD_CLOEXEC) nameDescriptor(result, nameOf(descriptor));
  return result;
}

int __wrap_poll(pollfd* descriptors, nfds_t count, int timeout) {
  const Strike strike = countCall("poll", count == 0 ? -1 : descriptors[0].fd);
  if (strike != Strike::none) return failWith(errorOf(strike, ENOMEM));
  if (count == 0 && plan().call == "flock") {
    constexpr long long nanosecondsPerMillisecond = 1'000'000;
    skippedNanoseconds += timeout * nanosecondsPerMillisecond;
    return 0;
  }
  return __real_poll(descriptors, count, timeout);
}

int __wrap_clock_gettime(clockid_t clock, timespec* time) {
  const Strike strike = countCall("clock_gettime", -1);
  if (strike != Strike::none) return failWith(errorOf(strike, EINVAL));
  const int result = __real_clock_gettime(clock, time);
  if (result != 0 || skippedNanoseconds == 0) return result;
  constexpr long long nanosecondsPerSecond = 1'000'000'000;
  const long long total = time->tv_nsec + skippedNanoseconds;
  time->tv_sec += static_cast<time_t>(total / nanosecondsPerSecond);
  time->tv_nsec = static_cast<long>(total % nanosecondsPerSecond);
  return result;
}

}  // extern "C"
