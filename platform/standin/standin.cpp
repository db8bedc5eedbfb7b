#include "platform/standin/standin.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/partners.h"
#include "platform/process.h"
#include "platform/processor.h"
#include "platform/standard_streams.h"

namespace standin {
namespace recording {

struct OpenFile {
  const std::string* bytes = nullptr;
  std::string name;
  std::size_t offset = 0;
};

struct World {
  std::vector<std::string> commandLine;
  bool commandLineRecorded = false;
  std::map<std::string, std::string> files;
  std::map<std::string, std::size_t> pipeSizes;  // the files that are pipes: what each holds
  std::map<std::string, std::vector<std::string>> fileCalls;
  std::map<std::string, std::string> written;
  std::map<int, OpenFile> open;
  std::map<std::intptr_t, std::string> partners;  // pipes toward partners, by handle: their names
  std::map<std::string, std::string> received;    // what each partner's pipe took
  bool partnerWasFull = false;
  int nextHandle = 3;
  int openWhenWritten = -1;
  FaultPlan fault;
  std::size_t readLimit = 0;
  std::string console;
  std::string standardOutput;
  std::string standardError;
  checking::detail::platform::OtherEndHandler processEndHandler = nullptr;
  bool avx2 = false;
};

World& world() {
  static World instance;
  return instance;
}

bool faultHits(Fault fault, const std::string& name) {
  return world().fault.fault == fault && world().fault.fileName == name;
}

// The world has no links: a file is the same file by its name alone, and a
// name without a file is no file to guard.
checking::detail::platform::FileIdentity identityOfName(const std::string& name) {
  constexpr std::uint64_t theVolume = 1;
  return {checking::detail::platform::FileIdentity::Kind::known, theVolume,
          std::hash<std::string>{}(name)};
}

bool isGuarded(const char* path, std::span<const checking::detail::platform::GuardedFile> guarded) {
  const auto isPath = [path](const checking::detail::platform::GuardedFile& file) {
    if (file.identity.kind != checking::detail::platform::FileIdentity::Kind::none) {
      return checking::detail::platform::maybeSameFile(file.identity, identityOfName(path));
    }
    return std::string_view(file.path) == path && world().files.count(path) != 0;
  };
  return std::any_of(guarded.begin(), guarded.end(), isPath);
}

// The real layers write only once the checked files are closed.
void noteWriting() { world().openWhenWritten = static_cast<int>(world().open.size()); }

}  // namespace recording

void reset() { recording::world() = recording::World{}; }

void startNewProcess() {
  recording::world().commandLine.clear();
  recording::world().commandLineRecorded = false;
}

CommandLine::CommandLine(std::vector<std::string> words) : words_(std::move(words)) {
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}

void addFile(const std::string& name, const std::string& bytes) {
  recording::world().files[name] = bytes;
}

void planFault(const FaultPlan& plan) { recording::world().fault = plan; }

void limitReadSize(std::size_t bytes) { recording::world().readLimit = bytes; }

void makePipe(const std::string& name) { recording::world().pipeSizes[name] = defaultPipeSize; }

const std::vector<std::string>& fileCalls(const std::string& name) {
  return recording::world().fileCalls[name];
}

std::intptr_t openPartnerPipe(const std::string& name) {
  const int handle = recording::world().nextHandle++;
  recording::world().partners[handle] = name;
  recording::world().received[name];
  return handle;
}

const std::string& partnerReceived(const std::string& name) {
  return recording::world().received.at(name);
}

const std::string& consoleTranscript() { return recording::world().console; }

const std::map<std::string, std::string>& writtenFiles() { return recording::world().written; }

const std::string& standardOutput() { return recording::world().standardOutput; }

const std::string& standardError() { return recording::world().standardError; }

int openFileCount() { return static_cast<int>(recording::world().open.size()); }

checking::detail::platform::OtherEndHandler processEndHandler() {
  return recording::world().processEndHandler;
}
int openFilesAtLastWrite() { return recording::world().openWhenWritten; }
void claimAvx2(bool runs) { recording::world().avx2 = runs; }

}  // namespace standin

namespace checking::detail::platform {

using standin::Fault;
using standin::recording::world;

void setConsoleColour(std::uint8_t paletteIndex) {
  std::string& console = world().console;
  console.append("<").append(std::to_string(paletteIndex)).append(">");
}

void writeConsole(std::string_view cp866Text) { world().console += cp866Text; }

void writeConsoleLineEnd(std::string_view lineEnd) { world().console += lineEnd; }

bool writeStandard(StandardStream stream, std::string_view bytes) {
  if (world().fault.fault == Fault::standardWrite) return false;
  (stream == StandardStream::output ? world().standardOutput : world().standardError) += bytes;
  return true;
}

// The world's standard streams are the library's already; the test
// program's own are its runner's, and stay so.
void divertStandardStreams(const char*, std::span<const GuardedFile>, DivertedStreams) {}

void soundTone(unsigned /*frequencyHz*/, unsigned /*milliseconds*/) { world().console += "<tone>"; }

// The transcript holds every part as it is written; nothing waits.
void endConsoleReport() {}

OpenedFile openForReading(const char* path) {
  const auto file = world().files.find(path);
  if (file == world().files.end()) return {noFile, OpenFailure::missing, {}};
  if (standin::recording::faultHits(Fault::openForReading, path))
    return {noFile, OpenFailure::refused, {}};
  const int handle = world().nextHandle++;
  world().open[handle] = {&file->second, path, 0};
  return {handle, OpenFailure::none, standin::recording::identityOfName(path)};
}

OpenedFile openStandardInput() {
  if (world().files.count(standin::standardInputName) == 0)
    return {noFile, OpenFailure::refused, {}};
  return openForReading(standin::standardInputName);
}

std::ptrdiff_t readFile(FileHandle handle, std::uint8_t* buffer, std::size_t capacity) {
  standin::recording::OpenFile& file = world().open.at(handle);
  world().fileCalls[file.name].push_back("read " + std::to_string(capacity));
  std::size_t count = std::min(capacity, file.bytes->size() - file.offset);
  if (world().readLimit != 0) count = std::min(count, world().readLimit);
  const auto pipe = world().pipeSizes.find(file.name);
  if (pipe != world().pipeSizes.end()) count = std::min(count, pipe->second);
  if (standin::recording::faultHits(Fault::read, file.name)) {
    const std::size_t faultAt = world().fault.faultOffset;
    if (file.offset >= faultAt) return -1;
    count = std::min(count, faultAt - file.offset);
  }
  std::memcpy(buffer, file.bytes->data() + file.offset, count);
  file.offset += count;
  return static_cast<std::ptrdiff_t>(count);
}

void closeFile(FileHandle handle) { world().open.erase(handle); }

bool enlargePipe(FileHandle handle, std::size_t bytes) {
  const std::string& name = world().open.at(handle).name;
  const auto pipe = world().pipeSizes.find(name);
  const bool granted =
      pipe != world().pipeSizes.end() && !standin::recording::faultHits(Fault::pipeEnlarge, name);
  if (granted) pipe->second = std::max(pipe->second, bytes);
  world().fileCalls[name].push_back("enlarge " + std::to_string(bytes) +
                                    (granted ? "" : " refused"));
  return granted;
}

PartnerWrite writePartner(FileHandle handle, const std::uint8_t* bytes, std::size_t size) {
  const std::string& name = world().partners.at(handle);
  std::vector<std::string>& calls = world().fileCalls[name];
  const std::string call = "write " + std::to_string(size);
  if (standin::recording::faultHits(Fault::partnerGone, name)) {
    calls.push_back(call + " gone");
    return {WriteOutcome::gone, 0};
  }
  if (standin::recording::faultHits(Fault::partnerFull, name) && !world().partnerWasFull) {
    world().partnerWasFull = true;
    calls.push_back(call + " full");
    return {WriteOutcome::full, 0};
  }
  calls.push_back(call);
  world().received[name].append(reinterpret_cast<const char*>(bytes), size);
  return {WriteOutcome::written, size};
}

bool waitUntilWritable(FileHandle handle) {
  world().fileCalls[world().partners.at(handle)].push_back("wait writable");
  return true;
}

bool replaceFileContent(const char* path, std::string_view content,
                        std::span<const GuardedFile> guarded) {
  standin::recording::noteWriting();
  if (standin::recording::isGuarded(path, guarded)) return false;
  if (standin::recording::faultHits(Fault::resultCreate, path)) return false;
  // A write or close that fails leaves the file empty, as the real layer does.
  const bool failed = standin::recording::faultHits(Fault::resultWrite, path) ||
                      standin::recording::faultHits(Fault::resultClose, path);
  world().written[path] = failed ? std::string() : std::string(content);
  return !failed;
}

bool emptyExistingFile(const char* path, std::span<const GuardedFile> guarded) {
  standin::recording::noteWriting();
  const auto file = world().written.find(path);
  if (file == world().written.end() || standin::recording::isGuarded(path, guarded)) return false;
  file->second.clear();
  return true;
}

void recordCommandLine(int argc, char** argv) {
  world().commandLine.assign(argv, argv + argc);
  world().commandLineRecorded = true;
}

bool commandLineRecorded() { return world().commandLineRecorded; }

int parameterCount() {
  return world().commandLine.empty() ? 0 : static_cast<int>(world().commandLine.size()) - 1;
}

const char* parameter(int index) {
  if (index < 0 || index >= static_cast<int>(world().commandLine.size())) return "";
  return world().commandLine[static_cast<std::size_t>(index)].c_str();
}

bool processorRunsAvx2() { return world().avx2; }

void endProcess(std::uint8_t status) { throw standin::ProcessEnded{status}; }

// Tests and fuzz targets run many checks in one process, and end each by an
// exception: nothing of the process is guarded, the handler only recorded.
void guardProcessEnd(OtherEndHandler handler) { world().processEndHandler = handler; }

// Taken before main by the library's own protocol, which the tests link
// without ever ending a check by an exit.
void guardExit(OtherEndHandler /*handler*/) {}

}  // namespace checking::detail::platform
