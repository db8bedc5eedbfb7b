// Runs the built check program as a judge would: in a session of its own,
// with a pseudo-terminal as its controlling terminal (or none), and collects
// everything it shows, prints and exits with.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The program under test: the built one, or the one CRATERS_CHECK_BINARY
// names (a checker compiled from the single source file, say). It is started
// through the command CRATERS_CHECK_EMULATOR names, if any (Wine for a
// Windows build), which gives it its own parameter 0.
const char* checkBinary();

// Another program of the build by its name (check-icpc, say): the built one,
// or the one of that name in the folder CRATERS_PROGRAM_DIR names; its file
// name ends in CRATERS_PROGRAM_SUFFIX, if set (.exe for a Windows build).
std::string programBinary(const std::string& name);

// Whether the programs under test are a Windows build's (CRATERS_PROGRAM_SUFFIX
// is .exe), whose C runtime writes a line end as \r\n on a descriptor in
// text mode, as standard output and standard error start.
bool windowsPrograms();

struct CheckRun {
  std::string executable = checkBinary();   // the file started
  std::vector<std::string> parameters;      // after the program
  std::string programName = checkBinary();  // what the program sees as parameter 0
  bool controllingTerminal = true;
  bool unprivileged = false;  // run as nobody when the tests run as root
  std::vector<std::string> environment = {"TERM=xterm", "LANG=C.UTF-8"};
  std::vector<int> closedDescriptors;       // of 0, 1, 2: closed in the child before the start
  bool brokenStandardError = false;         // a pipe whose reading end is already closed
  std::string standardInput = "/dev/null";  // the file opened as standard input
  // When set, standard input is a pipe instead, fed with these bytes a chunk
  // of `inputChunk` bytes at a time, so that the program meets short reads.
  std::optional<std::string> pipedInput;
  std::size_t inputChunk = 4096;
  unsigned inputPauseMicroseconds = 200;  // after each chunk
  bool nonBlockingInput = false;          // the pipe's O_NONBLOCK set, as some writers leave it
  bool terminalInput = false;             // standard input is the terminal itself
  long long fileSizeLimit = -1;           // in bytes, as `ulimit -f` sets it; -1 for none
  long long descriptorLimit = -1;         // as `ulimit -n` sets it; -1 for none
  // Started as a background job of the terminal with `stty tostop`, which
  // stops a job on its first write to the terminal; a job that stops is
  // killed and the run ends with stoppedStatus.
  bool backgroundJob = false;
  // A file mounted over /dev/tty for this run only (it needs root; the run
  // ends with notSetUpStatus without it), as in a container whose /dev/tty is
  // no terminal.
  std::string deviceTtyReplacement;
  // Far beyond any run by default, even under valgrind: a run still going
  // then hangs, and is killed so that the test fails instead of hanging
  // with it.
  std::chrono::seconds hangLimit{60};
};

inline constexpr int stoppedStatus = 120;
inline constexpr int notSetUpStatus = 121;

struct CheckResult {
  int exitStatus = -1;  // -1 when it did not exit normally, or was killed as hung
  std::string terminal;
  std::string standardOutput;
  std::string standardError;
};

CheckResult runCheck(const CheckRun& run);

// A folder of test files, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string write(const std::string& name, const std::string& bytes, mode_t mode = 0644) const;
  std::string path(const std::string& name) const { return (root_ / name).string(); }
  // The file's bytes, or "<none>" when it does not exist.
  std::string read(const std::string& name) const;
  // A copy of a program in this folder, which an unprivileged user can reach
  // wherever the build lives (a checkout under a home only its owner reads).
  std::string copyOfProgram(const std::string& program = checkBinary()) const;

 private:
  std::filesystem::path root_;
};

// The terminal bytes of a colour change to a palette index. The comment's
// light grey is the terminal's own default foreground, so that the judge's
// shell is left in the colour it had.
inline constexpr int defaultForeground = 7;
std::string colour(int paletteIndex);

}  // namespace e2e
