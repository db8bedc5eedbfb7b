#if defined(_WIN32)

#include "platform/windows/wide_names.h"

#include <string_view>

#include "checking/detail/win32.h"

namespace checking::detail::platform::windows_names {
namespace conversion {

constexpr std::wstring_view longPathPrefix = L"\\\\?\\";
constexpr std::wstring_view longUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view devicePrefix = L"\\\\.\\";
constexpr std::wstring_view uncStart = L"\\\\";

bool toWide(const char* utf8, WidePath& wide) {
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide.data(),
                               static_cast<int>(wide.size())) != 0;
}

bool copyWith(std::wstring_view prefix, std::wstring_view text, WidePath& path) {
  if (prefix.size() + text.size() >= path.size()) return false;
  prefix.copy(path.data(), prefix.size());
  text.copy(path.data() + prefix.size(), text.size());
  path[prefix.size() + text.size()] = L'\0';
  return true;
}

// The absolute form of `name`, as Windows resolves it against the current
// folder; empty when it cannot.
std::wstring_view absoluteForm(const wchar_t* name, WidePath& absolute) {
  const DWORD length =
      ::GetFullPathNameW(name, static_cast<DWORD>(absolute.size()), absolute.data(), nullptr);
  if (length >= absolute.size()) return {};
  return {absolute.data(), length};
}

}  // namespace conversion

bool win32PathOf(const char* utf8Name, WidePath& path) {
  WidePath name;
  if (!conversion::toWide(utf8Name, name)) return false;
  const std::wstring_view given(name.data());
  if (given.starts_with(conversion::longPathPrefix) ||
      given.starts_with(conversion::devicePrefix)) {
    return conversion::copyWith({}, given, path);
  }
  // The limit is on the absolute path: a short name in a deep folder meets it too.
  WidePath absolute;
  std::wstring_view full = conversion::absoluteForm(name.data(), absolute);
  if (full.size() < MAX_PATH) return conversion::copyWith({}, given, path);
  // A network path \\server\share\... keeps its server in the UNC form.
  if (full.starts_with(conversion::uncStart)) {
    full.remove_prefix(conversion::uncStart.size());
    return conversion::copyWith(conversion::longUncPrefix, full, path);
  }
  return conversion::copyWith(conversion::longPathPrefix, full, path);
}

}  // namespace checking::detail::platform::windows_names

#endif  // defined(_WIN32)
