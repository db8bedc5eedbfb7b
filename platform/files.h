// The file operations the checker needs: sequential reading of the checked
// files and writing the result file. Every operation reports its own outcome;
// nothing here ends the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace checking::detail::platform {

// A descriptor on Linux, a HANDLE's value on Windows; -1 names no open file on either.
using FileHandle = std::intptr_t;
inline constexpr FileHandle noFile = -1;

// Why a file could not be opened. Only a file that is not there is missing:
// any other refusal (no permission, no descriptors left, an I/O error) is a
// fault of the checker's environment, never of whoever supplied the file.
enum class OpenFailure { none, missing, refused };

// Who a file is, whatever name or link reaches it: its volume and its
// number there (st_dev and st_ino; a volume's serial and a file index).
struct FileIdentity {
  // none: nothing a name could lead to (a pipe, a console on Windows), or no
  // file at all; indexOnly: the number without its volume (Wine's standard
  // input); unknown: a file the system would not identify.
  enum class Kind : std::uint8_t { none, known, indexOnly, unknown };
  Kind kind = Kind::none;
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Whether a file being written, fully identified as `written`, may be the
// file identified as `guarded`. Where the identity is short of a volume or
// of everything, it may: a checked file is never risked on a guess.
inline bool maybeSameFile(const FileIdentity& guarded, const FileIdentity& written) {
  switch (guarded.kind) {
    case FileIdentity::Kind::known:
      return guarded == written;
    case FileIdentity::Kind::indexOnly:
      return guarded.index == written.index;
    case FileIdentity::Kind::unknown:
      return true;
    case FileIdentity::Kind::none:
      break;
  }
  return false;
}

struct OpenedFile {
  FileHandle file = noFile;
  OpenFailure failure = OpenFailure::none;
  // Taken from the handle as it is opened: by the time a file is written, a
  // name may lead elsewhere.
  FileIdentity identity;
};

// Opens an existing file once, for sequential reading: a FIFO or a pipe is
// read like any file. A directory counts as missing.
OpenedFile openForReading(const char* path);

// Reads up to `capacity` bytes. Returns how many were read, 0 at the file's
// physical end, -1 on a read error.
std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity);

void closeFile(FileHandle file);

// Asks the system to let the pipe that `file` reads hold `bytes`, so that one
// read can take that many. False when `file` is no pipe or the system
// refuses; the pipe is then as it was.
[[nodiscard]] bool enlargePipe(FileHandle file, std::size_t bytes);

// A file that a file being written must never turn out to be: by the
// identity taken when it was opened, else (never opened) by its path, ""
// for none. An opened file that the system would not identify might be any
// file, so it guards them all: nothing is written.
struct GuardedFile {
  FileIdentity identity;
  const char* path = "";
};

// Makes `content` the whole of the file at `path`, created if need be, and
// closes it. The file is opened without waiting and without truncating; a
// regular file is locked against other runs writing it (where the file
// system has locks), then checked against `guarded`, written in one write,
// and cut to the content's length if it was longer. False when that could
// not be done, and then no part of `content` is left as if it were the
// whole: nothing is written to a file that is one of `guarded` (the same
// file, by whatever name or link it is reached) or that cannot be opened
// without waiting (a FIFO nobody reads), and a regular file whose writing,
// cutting or closing failed is left empty.
[[nodiscard]] bool replaceFileContent(const char* path, std::string_view content,
                                      std::span<const GuardedFile> guarded);

// Leaves the file at `path` empty by the same steps, when it is there as a
// regular file that is none of `guarded`: a failed check's earlier verdict
// must not pass for its own. Nothing is created, and any other file is left
// as it is. False when nothing was emptied.
bool emptyExistingFile(const char* path, std::span<const GuardedFile> guarded);

}  // namespace checking::detail::platform
