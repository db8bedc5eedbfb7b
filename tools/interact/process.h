// A program started with its standard channels on descriptors the caller
// chose, in a process group of its own, so that ending it at a limit ends
// whatever it started too.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace interact {

// How a process ended: its exit status, the signal that ended it, or the
// harness's kill at a limit (whatever status that kill left).
struct ProcessEnd {
  enum class Kind { exited, signalled, timedOut };
  Kind kind = Kind::exited;
  int value = 0;  // the exit status or the signal

  bool exitedWith(int status) const { return kind == Kind::exited && value == status; }
  bool succeeded() const { return exitedWith(0); }
  std::string describe() const;
};

// The child's standard channels: descriptors of the harness, or, where a
// judge has the child open named pipes itself (CMS's sandbox), the paths it
// opens, input first, before the program starts.
struct ChildChannels {
  int input = -1;
  int output = -1;
  int error = -1;
  std::string inputPath;
  std::string outputPath;
};

class Child {
 public:
  // Throws std::runtime_error when no process can be made.
  Child(const std::vector<std::string>& command, const ChildChannels& channels);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  bool running() const { return running_; }
  // Whether it has ended since the last call, reaping it then.
  bool reaped();
  // Ends it and all it started; its end is a time out.
  void killAtLimit();
  const ProcessEnd& end() const { return end_; }

 private:
  pid_t pid_ = -1;
  bool running_ = true;
  bool killed_ = false;
  ProcessEnd end_;
};

// A program run alone to its end, or to its limit.
ProcessEnd runToEnd(const std::vector<std::string>& command, const ChildChannels& channels,
                    std::chrono::milliseconds limit);

}  // namespace interact
