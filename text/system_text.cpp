#include "text/system_text.h"

#include <algorithm>

#include "checking/detail/text.h"

namespace checking::detail::text {
namespace system_text {

bool isValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Step step = decodeUtf8(text);
    if (step.length == 0) return false;
    text.remove_prefix(step.length);
  }
  return true;
}

}  // namespace system_text

std::size_t systemTextToCp866(std::string_view systemText, char* out, std::size_t capacity) {
  if (!system_text::isValidUtf8(systemText)) {
    const std::size_t length = std::min(systemText.size(), capacity);
    std::copy_n(systemText.data(), length, out);
    return length;
  }
  std::size_t length = 0;
  while (!systemText.empty() && length < capacity) {
    const Utf8Step step = decodeUtf8(systemText);
    out[length++] = cp866Of(step.codePoint);
    systemText.remove_prefix(step.length);
  }
  return length;
}

}  // namespace checking::detail::text
