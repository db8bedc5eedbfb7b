// A stand-in for the operating system, linked into tests and fuzz targets in
// place of the Linux layer: files live in memory, what would be shown on the
// console is recorded, a chosen file operation can be made to fail, and the
// end of the process becomes an exception that returns control to the caller.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/process.h"

namespace standin {

// Thrown where the real process would end.
struct ProcessEnded {
  std::uint8_t status;
};

enum class Fault {
  none,
  openForReading,  // the file is there, but opening it is refused
  read,            // a read fails once `faultOffset` bytes have been delivered
  resultCreate,    // a file to be written (result, picture) cannot be created
  resultWrite,     // writing fails, and the file is left empty; a file written in pieces
                   // takes them while it stays within `faultOffset` bytes
  resultClose,     // all is written, but closing reports an error: the file is left empty
  standardWrite,   // standard output and standard error refuse every write
  pipeEnlarge,     // the system will not enlarge the file's pipe
  partnerFull,     // the partner's pipe is full at the first write, and has room after a wait
  partnerGone,     // the partner has gone: every write toward it is refused
};

struct FaultPlan {
  Fault fault = Fault::none;
  std::string fileName;  // the file the fault applies to
  std::size_t faultOffset = 0;
};

// Forgets every file, record and fault.
void reset();

// A new process on the same world: its files stay as they are, and no
// command line is recorded yet.
void startNewProcess();

// A command line as the system hands it to main, made from words: the
// program first, then its parameters.
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> words);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  int argc() const { return static_cast<int>(words_.size()); }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;  // one for each word, then a null pointer
};
void addFile(const std::string& name, const std::string& bytes);
void planFault(const FaultPlan& plan);
// At most this many bytes per read, to exercise buffer boundaries.
void limitReadSize(std::size_t bytes);

// The file of this name (standin::standardInputName for standard input) is
// read as a pipe: a read takes at most what the pipe holds, 64 KiB as on
// Linux, or what the pipe was enlarged to.
inline constexpr std::size_t defaultPipeSize = 64 * 1024;
void makePipe(const std::string& name);

// The file's reads and requests to enlarge its pipe, in order: "read N" for
// a read of up to N bytes, "enlarge N" for one granted and "enlarge N
// refused" for one refused.
const std::vector<std::string>& fileCalls(const std::string& name);

// A pipe toward a running program, written through the handle returned:
// what it took is partnerReceived(name), and its writes and waits are among
// fileCalls(name) as "write N" (of N bytes offered), "write N full", "write
// N gone" and "wait writable".
std::intptr_t openPartnerPipe(const std::string& name);
const std::string& partnerReceived(const std::string& name);

// The console as a transcript: "<N>" for a colour change to palette index N,
// "<tone>" for a tone, and the CP866 text as written.
const std::string& consoleTranscript();

// Standard input is the file of this name; without one the process was
// started with standard input closed.
inline constexpr const char* standardInputName = "<stdin>";

// What was written to standard output and standard error.
const std::string& standardOutput();
const std::string& standardError();

// Files written as result files, by name, with what they hold. Only these
// are there to be emptied after a failed check: the checked files are never
// written.
const std::map<std::string, std::string>& writtenFiles();

// How many checked files are open now, and how many were when a file was
// last written or emptied (-1 before any was).
int openFileCount();
int openFilesAtLastWrite();

// The handler that platform::guardProcessEnd was last given, or null.
checking::detail::platform::OtherEndHandler processEndHandler();

// Whether the processor is said to run AVX2; not, until this says so. Say it
// only on a processor that does.
void claimAvx2(bool runs);

}  // namespace standin
