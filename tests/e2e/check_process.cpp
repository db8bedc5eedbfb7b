#include "tests/e2e/check_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace e2e {
namespace {

constexpr uid_t nobodyId = 65534;
constexpr int execFailed = 127;
constexpr int signalled = 122;

void appendAvailable(int descriptor, std::string& into, bool& open) {
  std::array<char, 4096> chunk;
  const ssize_t count = ::read(descriptor, chunk.data(), chunk.size());
  if (count > 0) {
    into.append(chunk.data(), static_cast<std::size_t>(count));
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    open = false;
  }
}

// Everything the child needs is made before the fork: between fork and exec
// only async-signal-safe calls are allowed, since other threads may hold the
// allocator's locks.
struct ChildPlan {
  const char* program = nullptr;
  std::vector<char*> argv;
  std::vector<char*> envp;
  bool controllingTerminal;
  bool dropPrivileges;
  std::vector<int> closedDescriptors;
  bool brokenStandardError;
  const char* standardInput;
  rlim_t fileSizeLimit;
  rlim_t descriptorLimit;
  bool terminalInput;
  bool backgroundJob;
  const char* deviceTtyReplacement;
};

// With CRATERS_E2E_VALGRIND set, every run goes through valgrind, which
// fails the run with its own exit status on any memory error; the program
// then sees its real path as parameter 0.
constexpr const char* valgrindPath = "/usr/bin/valgrind";
const char* const valgrindArguments[] = {"valgrind", "--quiet", "--error-exitcode=99"};

// Valgrind reads its suppressions as the user a run is made as, and the
// checkout may be readable by its owner only: the runs read a copy in a
// folder of their own.
const std::string& suppressionsOption() {
  static const TempFolder folder;
  static const std::string option = [] {
    std::ifstream source(VALGRIND_SUPPRESSIONS, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(source)),
                            std::istreambuf_iterator<char>());
    return "--suppressions=" + folder.write("valgrind.supp", bytes);
  }();
  return option;
}

// A cross build's tests run under a user-mode emulator (qemu-user), and the
// kernel may not know the program's format: the emulator starts the program,
// and its -0 option sets the program's parameter 0. A Windows program is run
// by the native tests under the command CRATERS_CHECK_EMULATOR names (Wine),
// which gives the program its own parameter 0, its Windows path, and takes
// its own settings from these variables of the tests' environment.
struct Emulator {
  const char* command = "";
  bool setsProgramName = false;
  bool takesTestsVariables = false;
};
constexpr const char* emulatorProgramName = "-0";
constexpr const char* emulatorVariables[] = {"PATH", "HOME", "TMPDIR", "WINEPREFIX"};

Emulator emulator() {
  const char* named = std::getenv("CRATERS_CHECK_EMULATOR");
  if (named != nullptr && named[0] != '\0') return {named, false, true};
#ifdef CHECK_EMULATOR
  return {CHECK_EMULATOR, true, false};
#else
  return {};
#endif
}

// The tests' own entries of the emulator's variables, as their environment holds them.
void appendEmulatorVariables(std::vector<char*>& envp) {
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const auto isEntryOf = [&variable](std::string_view name) {
      return variable.starts_with(name) && variable.substr(name.size()).starts_with('=');
    };
    if (std::any_of(std::begin(emulatorVariables), std::end(emulatorVariables), isEntryOf)) {
      envp.push_back(*entry);
    }
  }
}

ChildPlan planChild(const CheckRun& run) {
  ChildPlan plan;
  const Emulator through = emulator();
  const auto text = [](const std::string& value) { return const_cast<char*>(value.c_str()); };
  plan.program = run.executable.c_str();
  if (std::getenv("CRATERS_E2E_VALGRIND") != nullptr) {
    plan.program = valgrindPath;
    for (const char* argument : valgrindArguments) plan.argv.push_back(const_cast<char*>(argument));
    plan.argv.push_back(text(suppressionsOption()));
    plan.argv.push_back(text(run.executable));
  } else if (through.command[0] != '\0') {
    plan.program = through.command;
    plan.argv.push_back(const_cast<char*>(through.command));
    if (through.setsProgramName) {
      plan.argv.push_back(const_cast<char*>(emulatorProgramName));
      plan.argv.push_back(text(run.programName));
    }
    plan.argv.push_back(text(run.executable));
  } else {
    plan.argv.push_back(text(run.programName));
  }
  for (const std::string& parameter : run.parameters) plan.argv.push_back(text(parameter));
  plan.argv.push_back(nullptr);
  for (const std::string& variable : run.environment) plan.envp.push_back(text(variable));
  if (through.takesTestsVariables) appendEmulatorVariables(plan.envp);
  plan.envp.push_back(nullptr);
  plan.controllingTerminal = run.controllingTerminal;
  plan.dropPrivileges = run.unprivileged && ::geteuid() == 0;
  plan.closedDescriptors = run.closedDescriptors;
  plan.brokenStandardError = run.brokenStandardError;
  plan.standardInput = run.standardInput.c_str();
  plan.fileSizeLimit =
      run.fileSizeLimit < 0 ? RLIM_INFINITY : static_cast<rlim_t>(run.fileSizeLimit);
  plan.descriptorLimit =
      run.descriptorLimit < 0 ? RLIM_INFINITY : static_cast<rlim_t>(run.descriptorLimit);
  plan.terminalInput = run.terminalInput;
  plan.backgroundJob = run.backgroundJob;
  plan.deviceTtyReplacement =
      run.deviceTtyReplacement.empty() ? nullptr : run.deviceTtyReplacement.c_str();
  return plan;
}

// `stty tostop`: a background job that writes to the terminal is stopped.
void stopBackgroundWrites(int terminal) {
  termios modes{};
  ::tcgetattr(terminal, &modes);
  modes.c_lflag |= TOSTOP;
  ::tcsetattr(terminal, TCSANOW, &modes);
}

// Returns in a new background job of the terminal; the session leader stays
// behind, waits for the job and exits as it did.
void continueAsBackgroundJob() {
  const pid_t job = ::fork();
  if (job == 0) {
    ::setpgid(0, 0);
    return;
  }
  int status = 0;
  while (::waitpid(job, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
  if (WIFSTOPPED(status)) {
    ::kill(job, SIGKILL);
    ::_exit(stoppedStatus);
  }
  ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : signalled);
}

// Mounts the file over /dev/tty in a mount namespace of the child's own.
bool replaceDeviceTty(const char* file) {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(file, "/dev/tty", nullptr, MS_BIND, nullptr) == 0;
}

[[noreturn]] void startChild(const ChildPlan& plan, int terminal, int inRead, int outWrite,
                             int errWrite) {
  ::setsid();
  if (plan.controllingTerminal) ::ioctl(terminal, TIOCSCTTY, 0);
  if (plan.backgroundJob) stopBackgroundWrites(terminal);
  if (plan.terminalInput) {
    ::dup2(terminal, 0);
  } else {
    ::dup2(inRead >= 0 ? inRead : ::open(plan.standardInput, O_RDONLY), 0);
  }
  ::dup2(outWrite, 1);
  ::dup2(errWrite, 2);
  // Other threads' pipes and terminals must not stay open in this child.
  if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0) {
    for (int descriptor = 3; descriptor < 4096; ++descriptor) ::close(descriptor);
  }
  for (const int descriptor : plan.closedDescriptors) ::close(descriptor);
  if (plan.brokenStandardError) {
    int broken[2];
    if (::pipe(broken) == 0) {
      ::close(broken[0]);
      ::dup2(broken[1], 2);
      ::close(broken[1]);
    }
  }
  if (plan.deviceTtyReplacement != nullptr && !replaceDeviceTty(plan.deviceTtyReplacement)) {
    ::_exit(notSetUpStatus);
  }
  if (plan.fileSizeLimit != RLIM_INFINITY) {
    const rlimit fileSize{plan.fileSizeLimit, plan.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) ::_exit(notSetUpStatus);
  }
  if (plan.backgroundJob) continueAsBackgroundJob();
  if (plan.descriptorLimit != RLIM_INFINITY) {
    const rlimit descriptors{plan.descriptorLimit, plan.descriptorLimit};
    if (::setrlimit(RLIMIT_NOFILE, &descriptors) != 0) ::_exit(notSetUpStatus);
  }
  if (plan.dropPrivileges) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyId) != 0 || ::setuid(nobodyId) != 0) {
      ::_exit(execFailed);
    }
  }
  ::execve(plan.program, plan.argv.data(), plan.envp.data());
  ::_exit(execFailed);
}

// Writes the bytes a chunk at a time, each a write of its own with a pause
// after it, then closes the pipe. A program that stops reading early leaves
// the rest unwritten.
void feedPipe(int pipe, const std::string& bytes, std::size_t chunk, useconds_t pause) {
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    const std::size_t length = std::min(chunk, bytes.size() - at);
    if (::write(pipe, bytes.data() + at, length) != static_cast<ssize_t>(length)) break;
    ::usleep(pause);
  }
  ::close(pipe);
}

}  // namespace

std::string programBinary(const std::string& name) {
  const char* folder = std::getenv("CRATERS_PROGRAM_DIR");
  const char* suffix = std::getenv("CRATERS_PROGRAM_SUFFIX");
  const std::string file = name + (suffix != nullptr ? suffix : "");
  if (folder != nullptr && folder[0] != '\0') return std::string(folder) + "/" + file;
  return std::string(PROGRAM_DIR) + "/" + file;
}

bool windowsPrograms() {
  const char* suffix = std::getenv("CRATERS_PROGRAM_SUFFIX");
  return suffix != nullptr && std::string_view(suffix) == ".exe";
}

const char* checkBinary() {
  static const char* const chosen = [] {
    const char* named = std::getenv("CRATERS_CHECK_BINARY");
    return named != nullptr && named[0] != '\0' ? named : CHECK_BINARY;
  }();
  return chosen;
}

CheckResult runCheck(const CheckRun& run) {
  int master = -1;
  int slave = -1;
  termios raw{};
  ::cfmakeraw(&raw);
  if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) throw std::runtime_error("openpty");
  int outPipe[2];
  int errPipe[2];
  int inPipe[2] = {-1, -1};
  if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0 ||
      (run.pipedInput && ::pipe2(inPipe, O_CLOEXEC) != 0))
    throw std::runtime_error("pipe");
  if (run.nonBlockingInput) ::fcntl(inPipe[0], F_SETFL, O_NONBLOCK);
  const ChildPlan plan = planChild(run);
  const pid_t child = ::fork();
  if (child == 0) startChild(plan, slave, inPipe[0], outPipe[1], errPipe[1]);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  if (run.pipedInput) {
    // A program that ends before reading all must not end this one by SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    ::close(inPipe[0]);
    feedPipe(inPipe[1], *run.pipedInput, run.inputChunk, run.inputPauseMicroseconds);
  }

  CheckResult result;
  // The parent keeps the terminal's other side open, so that reading it never
  // ends early while the child is between opening and writing.
  bool outOpen = true;
  bool errOpen = true;
  const auto deadline = std::chrono::steady_clock::now() + run.hangLimit;
  while (outOpen || errOpen) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-child, SIGKILL);
      break;
    }
    pollfd watched[] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {master, POLLIN, 0}};
    if (::poll(watched, 3, 1000) < 0 && errno != EINTR) break;
    if (outOpen && watched[0].revents != 0)
      appendAvailable(outPipe[0], result.standardOutput, outOpen);
    if (errOpen && watched[1].revents != 0)
      appendAvailable(errPipe[0], result.standardError, errOpen);
    if (watched[2].revents & POLLIN) {
      bool masterOpen = true;
      appendAvailable(master, result.terminal, masterOpen);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  for (bool masterOpen = true; masterOpen;) {
    const std::size_t before = result.terminal.size();
    appendAvailable(master, result.terminal, masterOpen);
    if (result.terminal.size() == before) break;
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  ::close(master);
  ::close(slave);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "craters-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  root_ = pattern;
  // Reachable by the unprivileged runs too.
  std::filesystem::permissions(root_, std::filesystem::perms(0755));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes,
                              mode_t mode) const {
  const std::string file = path(name);
  std::ofstream(file, std::ios::binary) << bytes;
  ::chmod(file.c_str(), mode);
  return file;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream file(path(name), std::ios::binary);
  if (!file) return "<none>";
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string TempFolder::copyOfProgram(const std::string& program) const {
  const std::string copy = path(std::filesystem::path(program).filename().string() + "-copy");
  std::filesystem::copy_file(program, copy);
  ::chmod(copy.c_str(), 0755);
  return copy;
}

std::string colour(int paletteIndex) {
  if (paletteIndex == defaultForeground) return "\x1b[39m";
  static constexpr char ansi[] = {'0', '4', '2', '6', '1', '5', '3', '7'};
  return std::string("\x1b[") + (paletteIndex >= 8 ? '9' : '3') + ansi[paletteIndex % 8] + "m";
}

}  // namespace e2e
