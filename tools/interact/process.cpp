#include "tools/interact/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace interact {

namespace {

// The status of a child that could not open its channels or start its
// program, as a shell gives it.
constexpr int notStarted = 127;

// How often a program run alone is looked at.
constexpr int pollMilliseconds = 5;

// Between fork and exec only async-signal-safe calls: the command and the
// paths are made ready before the fork.
[[noreturn]] void becomeProgram(char* const* argv, const ChildChannels& channels) {
  setpgid(0, 0);
  // The harness ignores SIGPIPE; an ignored signal stays ignored across
  // exec, and a judge starts its programs with the default.
  struct sigaction original {};
  original.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &original, nullptr);
  int input = channels.input;
  int output = channels.output;
  // CMS's order: the contestant's input first, which waits for the manager
  // to open it for writing.
  if (!channels.inputPath.empty()) {
    input = open(channels.inputPath.c_str(), O_RDONLY);
  }
  if (!channels.outputPath.empty()) {
    output = open(channels.outputPath.c_str(), O_WRONLY);
  }
  if (input < 0 || output < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 ||
      dup2(channels.error, STDERR_FILENO) < 0) {
    _exit(notStarted);
  }
  execvp(argv[0], argv);
  _exit(notStarted);
}

}  // namespace

std::string ProcessEnd::describe() const {
  switch (kind) {
    case Kind::exited:
      return "exit status " + std::to_string(value);
    case Kind::signalled:
      return std::string("killed by signal ") + std::to_string(value) + " (" + strsignal(value) +
             ")";
    case Kind::timedOut:
      break;
  }
  return "killed at the time limit";
}

Child::Child(const std::vector<std::string>& command, const ChildChannels& channels) {
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) {
    throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  }
  if (pid_ == 0) {
    becomeProgram(argv.data(), channels);
  }
  // Also here, so that a kill at once finds the group.
  setpgid(pid_, pid_);
}

Child::~Child() {
  if (running_) {
    killAtLimit();
    waitpid(pid_, nullptr, 0);
  }
}

bool Child::reaped() {
  if (!running_) {
    return false;
  }
  int status = 0;
  pid_t found = waitpid(pid_, &status, WNOHANG);
  while (found < 0 && errno == EINTR) {
    found = waitpid(pid_, &status, WNOHANG);
  }
  if (found != pid_) {
    return false;
  }
  running_ = false;
  if (killed_) {
    end_ = {ProcessEnd::Kind::timedOut, 0};
  } else if (WIFSIGNALED(status)) {
    end_ = {ProcessEnd::Kind::signalled, WTERMSIG(status)};
  } else {
    end_ = {ProcessEnd::Kind::exited, WEXITSTATUS(status)};
  }
  return true;
}

void Child::killAtLimit() {
  killed_ = true;
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
}

ProcessEnd runToEnd(const std::vector<std::string>& command, const ChildChannels& channels,
                    std::chrono::milliseconds limit) {
  const auto start = std::chrono::steady_clock::now();
  Child child(command, channels);
  while (!child.reaped()) {
    if (std::chrono::steady_clock::now() - start >= limit) {
      child.killAtLimit();
    }
    poll(nullptr, 0, pollMilliseconds);
  }
  return child.end();
}

}  // namespace interact
