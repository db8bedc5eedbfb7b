// Names between the checker, which holds them in UTF-8 as the command line
// gave them, and the Win32 API, which takes them in UTF-16.
#pragma once

#if defined(_WIN32)

#include <array>
#include <cstddef>

namespace checking::detail::platform::windows_names {

// The most UTF-16 units a command line, and so any name taken from it, or a
// path in its long form, can hold.
inline constexpr std::size_t maxWideText = 32767;

using WidePath = std::array<wchar_t, maxWideText + 1>;

// The UTF-16 form of a UTF-8 name as CreateFileW takes it, NUL-terminated.
// A name whose absolute path has MAX_PATH units or more is given as that
// path behind the long-path prefix (\\?\), which lifts the limit: a long
// path must never read as a missing file. Other names stay as they are, so
// that device names (NUL, CON) keep their meaning. False when the name is
// not UTF-8 or its path does not fit.
bool win32PathOf(const char* utf8Name, WidePath& path);

}  // namespace checking::detail::platform::windows_names

#endif  // defined(_WIN32)
