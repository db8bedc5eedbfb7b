#if defined(_WIN32)

#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "checking/detail/win32.h"
#include "platform/windows/file_errors.h"
#include "platform/windows/handles.h"
#include "platform/windows/wide_names.h"

namespace checking::detail::platform {
namespace windows_file_access {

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

// Nothing but a file on a disk has a volume and an index to be known by.
bool isOnDisk(HANDLE handle) { return ::GetFileType(handle) == FILE_TYPE_DISK; }

// Asks for no access at all: a file is known even when it may not be read.
FileIdentity identityOfPath(const char* path) {
  windows_names::WidePath widePath;
  if (path[0] == '\0' || !windows_names::win32PathOf(path, widePath)) return {};
  const HANDLE handle = ::CreateFileW(widePath.data(), 0, shareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  const FileIdentity identity = windows_io::identityOf(handle);
  ::CloseHandle(handle);
  return identity;
}

bool isGuarded(const FileIdentity& written, std::span<const GuardedFile> guarded) {
  const auto guards = [&written](const GuardedFile& file) {
    if (file.identity.kind != FileIdentity::Kind::none)
      return maybeSameFile(file.identity, written);
    const FileIdentity named = identityOfPath(file.path);
    return named.kind == FileIdentity::Kind::known && named == written;
  };
  return std::any_of(guarded.begin(), guarded.end(), guards);
}

bool cutAt(HANDLE handle, std::size_t length) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(length);
  return ::SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle);
}

bool empty(HANDLE handle) { return cutAt(handle, 0); }

// An earlier text longer than this one would leave its tail after it.
bool cutTo(HANDLE handle, std::size_t length) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle, &size)) return false;
  return static_cast<std::uint64_t>(size.QuadPart) <= length || cutAt(handle, length);
}

// Gives up a file that nothing was written to: closing it can lose nothing.
bool abandon(HANDLE handle) {
  ::CloseHandle(handle);
  return false;
}

// The whole of a file, for the locks.
constexpr DWORD wholeFile = MAXDWORD;

// Another run's lock is waited for this long in all, over every file the
// check writes: something that holds a file for good must not hold the
// check with it.
constexpr ULONGLONG lockWaitMilliseconds = 5000;
constexpr DWORD lockRetryMilliseconds = 10;

// When the wait ends, from the first lock found held; 0 before that.
ULONGLONG lockWaitEnd = 0;

bool lockWaitLeft() {
  const ULONGLONG now = ::GetTickCount64();
  if (lockWaitEnd == 0) lockWaitEnd = now + lockWaitMilliseconds;
  return now < lockWaitEnd;
}

enum class LockOutcome { locked, noLocks, heldElsewhere };

// Runs that share a written file by mistake take turns, so that it ends
// with one run's whole text. A file system without locks still takes the
// file: writing it unlocked is no fault of the check's. While it is locked,
// a judge's read of the file is refused.
LockOutcome lockAgainstOtherRuns(HANDLE handle) {
  for (;;) {
    OVERLAPPED start{};
    if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, wholeFile,
                     wholeFile, &start))
      return LockOutcome::locked;
    if (::GetLastError() != ERROR_LOCK_VIOLATION) return LockOutcome::noLocks;
    if (!lockWaitLeft()) return LockOutcome::heldElsewhere;
    ::Sleep(lockRetryMilliseconds);
  }
}

void unlock(HANDLE handle) {
  OVERLAPPED start{};
  ::UnlockFileEx(handle, 0, wholeFile, wholeFile, &start);
}

// A file opened for writing: a disk file, locked when the file system
// allows it, or a character device (a console, NUL).
struct WrittenFile {
  HANDLE handle = INVALID_HANDLE_VALUE;  // when it cannot be written
  bool onDisk = false;
  bool locked = false;
};

// Opens the file, not truncated, so that a checked file reached by another
// name is found out before anything in it changes. A named pipe without a
// server fails the open at once: nothing here waits for a reader. What is
// neither a disk file nor a character device (a pipe, which may have no
// reader and lose what it is given) is refused, and so is a disk file that
// is one of `guarded` or that cannot be identified.
WrittenFile openWritten(const char* path, DWORD disposition, std::span<const GuardedFile> guarded) {
  windows_names::WidePath widePath;
  if (!windows_names::win32PathOf(path, widePath)) return {};
  const HANDLE handle = ::CreateFileW(widePath.data(), GENERIC_WRITE, shareAll, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  const DWORD type = ::GetFileType(handle);
  if (type != FILE_TYPE_DISK && type != FILE_TYPE_CHAR) {
    static_cast<void>(abandon(handle));
    return {};
  }
  const bool onDisk = type == FILE_TYPE_DISK;
  const FileIdentity identity = windows_io::identityOf(handle);
  if ((onDisk && identity.kind != FileIdentity::Kind::known) || isGuarded(identity, guarded)) {
    static_cast<void>(abandon(handle));
    return {};
  }
  // Locked only once it is known to be none of the checked files: a Windows
  // lock is mandatory, and would fail the reads of other checks of the same
  // test, even for an instant.
  if (!onDisk) return {handle, false, false};
  const LockOutcome lock = lockAgainstOtherRuns(handle);
  if (lock == LockOutcome::heldElsewhere) {
    static_cast<void>(abandon(handle));
    return {};
  }
  return {handle, true, lock == LockOutcome::locked};
}

// A disk file takes the whole text in one write or has failed: a short write
// is a full disk or a limit, and a second one would at best add a part.
// (Wine itself writes again after a short write: README says what it costs.)
bool writeOnce(const WrittenFile& file, std::string_view content) {
  if (!file.onDisk) return windows_io::writeAll(file.handle, content);
  if (content.size() > MAXDWORD) return false;
  const DWORD wanted = static_cast<DWORD>(content.size());
  DWORD written = 0;
  return wanted == 0 ||
         (::WriteFile(file.handle, content.data(), wanted, &written, nullptr) && written == wanted);
}

// Closes a file written to; one not written whole is left empty, so that no
// part of it passes for the whole.
bool closeWritten(const WrittenFile& file, bool complete) {
  if (!complete && file.onDisk) static_cast<void>(empty(file.handle));
  if (file.locked) unlock(file.handle);
  return ::CloseHandle(file.handle) && complete;
}

}  // namespace windows_file_access

OpenedFile openForReading(const char* path) {
  windows_names::WidePath widePath;
  if (!windows_names::win32PathOf(path, widePath)) return {noFile, OpenFailure::refused, {}};
  const HANDLE handle = ::CreateFileW(widePath.data(), GENERIC_READ, windows_file_access::shareAll,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    return {windows_file_access::fileHandleOf(handle), OpenFailure::none,
            windows_io::identityOf(handle)};
  }
  const DWORD error = ::GetLastError();
  return {noFile,
          windows_files::openFailureOf(error, windows_file_access::isDirectory(widePath.data())),
          {}};
}

namespace windows_file_access {

// Wine's standard input, a handle made from an inherited descriptor, tells
// no volume: GetFileInformationByHandle fails on it, and its file ID comes
// with a volume of 0. Its number still guards every file of that number.
FileIdentity indexOnlyIdentity(HANDLE handle) {
  FILE_ID_INFO information{};
  if (!::GetFileInformationByHandleEx(handle, FileIdInfo, &information, sizeof information)) {
    return {FileIdentity::Kind::unknown, 0, 0};
  }
  // The file index is the ID's low half, as GetFileInformationByHandle gives it.
  std::uint64_t index = 0;
  std::memcpy(&index, information.FileId.Identifier, sizeof index);
  return {FileIdentity::Kind::indexOnly, 0, index};
}

}  // namespace windows_file_access

// Only a file on a disk is a file a name may lead to; a pipe, a console or
// NUL is none.
FileIdentity windows_io::identityOf(HANDLE handle) {
  if (!windows_file_access::isOnDisk(handle)) return {};
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information))
    return windows_file_access::indexOnlyIdentity(handle);
  const std::uint64_t index =
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
  return {FileIdentity::Kind::known, information.dwVolumeSerialNumber, index};
}

namespace windows_file_access {

// Opened as the link itself, never its target.
constexpr DWORD debugFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;

bool isPlainFile(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  constexpr DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  return isOnDisk(handle) && ::GetFileInformationByHandle(handle, &information) &&
         (information.dwFileAttributes & notPlain) == 0;
}

// The handle's path as the system resolved it, without a separator at its
// end; empty when it does not fit.
std::wstring_view finalPathOf(HANDLE handle, windows_names::WidePath& path) {
  const DWORD length =
      ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
  std::wstring_view resolved(path.data(), length < path.size() ? length : 0);
  if (resolved.ends_with(L'\\')) resolved.remove_suffix(1);
  return resolved;
}

bool sameWideName(std::wstring_view first, std::wstring_view second) {
  return ::CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

// Whether the opened file is the one its name leads to in its own folder,
// not a link's target elsewhere: Wine follows a symbolic link even when
// asked not to, and shows the file as its target.
bool isReachedDirectly(HANDLE handle, const wchar_t* path) {
  windows_names::WidePath full;
  const DWORD length =
      ::GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
  const std::wstring_view fullName(full.data(), length < full.size() ? length : 0);
  const std::size_t separator = fullName.find_last_of(L'\\');
  if (separator == std::wstring_view::npos) return false;
  const std::wstring_view name = fullName.substr(separator + 1);
  windows_names::WidePath folderPath;
  *std::copy_n(fullName.data(), separator + 1, folderPath.data()) = L'\0';
  const HANDLE folder = ::CreateFileW(folderPath.data(), 0, shareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return false;
  const std::wstring_view folderName = finalPathOf(folder, folderPath);
  ::CloseHandle(folder);
  windows_names::WidePath filePath;
  const std::wstring_view fileName = finalPathOf(handle, filePath);
  return !folderName.empty() && fileName.size() == folderName.size() + 1 + name.size() &&
         sameWideName(fileName.substr(0, folderName.size()), folderName) &&
         fileName[folderName.size()] == L'\\' &&
         sameWideName(fileName.substr(folderName.size() + 1), name);
}

}  // namespace windows_file_access

HANDLE windows_io::openDebugFile(const char* path, std::span<const GuardedFile> guarded) {
  windows_names::WidePath widePath;
  if (!windows_names::win32PathOf(path, widePath)) return INVALID_HANDLE_VALUE;
  const HANDLE handle =
      ::CreateFileW(widePath.data(), GENERIC_WRITE, windows_file_access::shareAll, nullptr,
                    OPEN_ALWAYS, windows_file_access::debugFlags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
  const FileIdentity identity = identityOf(handle);
  const bool usable = windows_file_access::isPlainFile(handle) &&
                      windows_file_access::isReachedDirectly(handle, widePath.data()) &&
                      identity.kind == FileIdentity::Kind::known &&
                      !windows_file_access::isGuarded(identity, guarded) &&
                      windows_file_access::empty(handle);
  if (usable) return handle;
  ::CloseHandle(handle);
  return INVALID_HANDLE_VALUE;
}

std::ptrdiff_t readFile(FileHandle file, std::uint8_t* buffer, std::size_t capacity) {
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(capacity, MAXDWORD));
  DWORD count = 0;
  if (::ReadFile(windows_file_access::handleOf(file), buffer, wanted, &count, nullptr))
    return count;
  return windows_files::readMetEnd(::GetLastError()) ? 0 : -1;
}

void closeFile(FileHandle file) { ::CloseHandle(windows_file_access::handleOf(file)); }

// A Windows pipe's buffer is chosen by whoever creates the pipe, once.
bool enlargePipe(FileHandle /*file*/, std::size_t /*bytes*/) { return false; }

bool replaceFileContent(const char* path, std::string_view content,
                        std::span<const GuardedFile> guarded) {
  const windows_file_access::WrittenFile file =
      windows_file_access::openWritten(path, OPEN_ALWAYS, guarded);
  if (file.handle == INVALID_HANDLE_VALUE) return false;
  // One write, never flushed to the disk: the judging system reads the file
  // right after the check, from the same cache.
  const bool written = windows_file_access::writeOnce(file, content) &&
                       (!file.onDisk || windows_file_access::cutTo(file.handle, content.size()));
  return windows_file_access::closeWritten(file, written);
}

bool emptyExistingFile(const char* path, std::span<const GuardedFile> guarded) {
  const windows_file_access::WrittenFile file =
      windows_file_access::openWritten(path, OPEN_EXISTING, guarded);
  if (file.handle == INVALID_HANDLE_VALUE) return false;
  if (!file.onDisk) return windows_file_access::abandon(file.handle);
  return windows_file_access::closeWritten(file, windows_file_access::cutTo(file.handle, 0));
}

}  // namespace checking::detail::platform

#endif  // defined(_WIN32)
