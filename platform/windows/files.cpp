#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/windows/file_errors.h"
#include "platform/windows/handles.h"
#include "platform/windows/wide_names.h"
#include "platform/windows/win32.h"

namespace platform {
namespace {

// A judge may keep a checked file open, even for writing or deleting, while
// the checker reads it; the checker asks for reading only, so read-only
// files open as well.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileHandle fileHandleOf(HANDLE handle) { return reinterpret_cast<FileHandle>(handle); }

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

bool isDirectory(const wchar_t* path) {
  const DWORD attributes = ::GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A file as Windows knows it whatever name or hard link reaches it: its
// volume and its index on that volume.
struct FileIdentity {
  DWORD volume = 0;
  DWORD indexHigh = 0;
  DWORD indexLow = 0;
  bool operator==(const FileIdentity&) const = default;
};

// False for what is no file on a volume (a pipe, a console, NUL).
bool identityOf(HANDLE handle, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information)) return false;
  identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh,
              information.nFileIndexLow};
  return true;
}

// Asks for no access at all: a file is known even when it may not be read.
bool identityOfPath(const char* path, FileIdentity& identity) {
  windows_names::WidePath widePath;
  if (path[0] == '\0' || !windows_names::win32PathOf(path, widePath)) return false;
  const HANDLE handle = ::CreateFileW(widePath.data(), 0, shareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = identityOf(handle, identity);
  ::CloseHandle(handle);
  return known;
}

bool isGuarded(const FileIdentity& written, std::span<const GuardedFile> guarded) {
  for (const GuardedFile& file : guarded) {
    FileIdentity identity;
    const bool known = file.file != noFile ? identityOf(handleOf(file.file), identity)
                                           : identityOfPath(file.path, identity);
    if (known && identity == written) return true;
  }
  return false;
}

bool empty(HANDLE handle) {
  return ::SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle);
}

// Only a file on a disk has a length to empty and a checked file to be; a
// device or a pipe takes the content as it comes.
bool isOnDisk(HANDLE handle) { return ::GetFileType(handle) == FILE_TYPE_DISK; }

bool longerThan(HANDLE handle, std::size_t length) {
  LARGE_INTEGER size{};
  return !::GetFileSizeEx(handle, &size) || static_cast<std::uint64_t>(size.QuadPart) > length;
}

// Gives up a file that nothing was written to: closing it can lose nothing.
bool abandon(HANDLE handle) {
  ::CloseHandle(handle);
  return false;
}

// Opens the file for writing, not truncated, so that a checked file reached
// by another name is found out before anything in it changes; refused
// (INVALID_HANDLE_VALUE) when it is one. A named pipe without a server fails
// the open at once: nothing here waits for a reader.
HANDLE openNewFile(const char* path, std::span<const GuardedFile> guarded) {
  windows_names::WidePath widePath;
  if (!windows_names::win32PathOf(path, widePath)) return INVALID_HANDLE_VALUE;
  const HANDLE handle = ::CreateFileW(widePath.data(), GENERIC_WRITE, shareAll, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return handle;
  FileIdentity identity;
  const bool known = identityOf(handle, identity);
  if ((isOnDisk(handle) && !known) || (known && isGuarded(identity, guarded))) {
    static_cast<void>(abandon(handle));
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

// Closes a file written to; one not written whole is left empty, so that no
// part of it passes for the whole.
bool closeWritten(HANDLE handle, bool complete) {
  if (!complete && isOnDisk(handle)) static_cast<void>(empty(handle));
  return ::CloseHandle(handle) && complete;
}

}  // namespace

OpenedFile openForReading(const char* path) {
  windows_names::WidePath widePath;
  if (!windows_names::win32PathOf(path, widePath)) return {noFile, OpenFailure::refused};
  const HANDLE handle = ::CreateFileW(widePath.data(), GENERIC_READ, shareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle != INVALID_HANDLE_VALUE) return {fileHandleOf(handle), OpenFailure::none};
  const DWORD error = ::GetLastError();
  return {noFile, windows_files::openFailureOf(error, isDirectory(widePath.data()))};
}

std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity) {
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(capacity, MAXDWORD));
  DWORD count = 0;
  if (::ReadFile(handleOf(file), buffer, wanted, &count, nullptr)) return count;
  return windows_files::readMetEnd(::GetLastError()) ? 0 : -1;
}

void closeFile(FileHandle file) { ::CloseHandle(handleOf(file)); }

// A Windows pipe's buffer is chosen by whoever creates the pipe, once.
bool enlargePipe(FileHandle /*file*/, std::size_t /*bytes*/) { return false; }

bool writeNewFile(const char* path, std::string_view content,
                  std::span<const GuardedFile> guarded) {
  const HANDLE handle = openNewFile(path, guarded);
  if (handle == INVALID_HANDLE_VALUE) return false;
  // A file no longer than the content is simply written over: emptying it
  // first would cost as much as the whole check.
  const bool longer = isOnDisk(handle) && longerThan(handle, content.size());
  if (longer && !empty(handle)) return abandon(handle);
  // One write, never flushed to the disk: the judging system reads the file
  // right after the check, from the same cache.
  return closeWritten(handle, windows_io::writeAll(handle, content));
}

FileHandle createNewFile(const char* path, std::span<const GuardedFile> guarded) {
  const HANDLE handle = openNewFile(path, guarded);
  if (handle == INVALID_HANDLE_VALUE) return noFile;
  // The total length is not known before the last piece: a file on a disk is
  // emptied before the first.
  if (isOnDisk(handle) && longerThan(handle, 0) && !empty(handle)) {
    static_cast<void>(abandon(handle));
    return noFile;
  }
  return fileHandleOf(handle);
}

bool appendToFile(FileHandle file, std::string_view bytes) {
  return windows_io::writeAll(handleOf(file), bytes);
}

bool closeNewFile(FileHandle file, bool complete) { return closeWritten(handleOf(file), complete); }

}  // namespace platform
