#include "tests/support/cp866_text.h"

#include <gtest/gtest.h>

#include "checking/cp866.h"

namespace testing_support {

std::string cp866(std::string_view utf8) {
  std::string result;
  while (!utf8.empty()) {
    const checking::detail::text::Utf8Step step = checking::detail::text::decodeUtf8(utf8);
    if (step.length == 0) {
      ADD_FAILURE() << "not UTF-8: " << utf8;
      return result;
    }
    const char byte = checking::detail::text::cp866Of(step.codePoint);
    if (byte == '?' && step.codePoint != '?') ADD_FAILURE() << "not in CP866: " << utf8;
    result += byte;
    utf8.remove_prefix(step.length);
  }
  return result;
}

std::string quotedToken(std::string_view token) {
  std::string quoted;
  for (const char c : token) quoted += c == '\0' ? std::string("\\0") : std::string(1, c);
  return quoted;
}

}  // namespace testing_support
