#if defined(_WIN32)

#include "platform/windows/handles.h"

#include <algorithm>
#include <cstddef>

namespace checking::detail::platform::windows_io {

bool writeAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace checking::detail::platform::windows_io

#endif  // defined(_WIN32)
