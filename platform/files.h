// The file operations the checker needs: sequential reading of the checked
// files and writing the result file. Every operation reports its own outcome;
// nothing here ends the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

using FileHandle = int;
inline constexpr FileHandle noFile = -1;

// Opens an existing file for sequential reading. A directory, like a missing
// or unreadable file, cannot be opened: the result is then noFile.
FileHandle openForReading(const char* path);

// The size of a file in bytes, learnt through a handle of its own that asks
// for read access only; -1 when it cannot be had.
std::int64_t fileSizeOf(const char* path);

// Reads up to `capacity` bytes. Returns how many were read, 0 at the file's
// physical end, -1 on a read error.
std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity);

void closeFile(FileHandle file);

// Creates or truncates the file, writes `content`, makes sure it reached the
// storage and closes it. False when any step failed; what was written by then
// stays.
bool writeNewFile(const char* path, std::string_view content);

}  // namespace platform
