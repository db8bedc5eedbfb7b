// The file operations the checker needs: sequential reading of the checked
// files and writing the result file. Every operation reports its own outcome;
// nothing here ends the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// A descriptor on Linux, a HANDLE's value on Windows; -1 names no open file on either.
using FileHandle = std::intptr_t;
inline constexpr FileHandle noFile = -1;

// Why a file could not be opened. Only a file that is not there is missing:
// any other refusal (no permission, no descriptors left, an I/O error) is a
// fault of the checker's environment, never of whoever supplied the file.
enum class OpenFailure { none, missing, refused };

struct OpenedFile {
  FileHandle file = noFile;
  OpenFailure failure = OpenFailure::none;
};

// Opens an existing file once, for sequential reading: a FIFO or a pipe is
// read like any file. A directory counts as missing.
OpenedFile openForReading(const char* path);

// Standard input, for reading like a file. Refused when the process was
// started with it closed: an absent stream is not an empty one.
OpenedFile openStandardInput();

// Reads up to `capacity` bytes. Returns how many were read, 0 at the file's
// physical end, -1 on a read error.
std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity);

void closeFile(FileHandle file);

// Asks the system to let the pipe that `file` reads hold `bytes`, so that one
// read can take that many. False when `file` is no pipe or the system
// refuses; the pipe is then as it was.
[[nodiscard]] bool enlargePipe(FileHandle file, std::size_t bytes);

// A file that a file being written must never turn out to be: by its handle
// while it is open, else by its path ("" for none).
struct GuardedFile {
  FileHandle file = noFile;
  const char* path = "";
};

// Makes `content` the whole of the file at `path`, created or emptied, in one
// write, and closes it. False when that could not be done, and then no part
// of `content` is left as if it were the whole: nothing is written to a file
// that is one of `guarded` (the same file, by whatever name or link it is
// reached) or that cannot be opened without waiting (a FIFO nobody reads),
// and a regular file whose writing or closing failed is left empty.
[[nodiscard]] bool writeNewFile(const char* path, std::string_view content,
                                std::span<const GuardedFile> guarded);

// The same in pieces, for a content too long to hold at once, with the same
// guarantees: createNewFile opens the file and empties it (noFile when it
// cannot, or when the file is one of `guarded`), appendToFile writes all of
// `bytes` after what was written, and closeNewFile closes it. When
// `complete` is false (an append failed) or the close fails, a regular file
// is left empty and closeNewFile returns false.
FileHandle createNewFile(const char* path, std::span<const GuardedFile> guarded);
[[nodiscard]] bool appendToFile(FileHandle file, std::string_view bytes);
[[nodiscard]] bool closeNewFile(FileHandle file, bool complete);

}  // namespace platform
