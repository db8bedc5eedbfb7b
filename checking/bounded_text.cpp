#include "checking/bounded_text.h"

#include <charconv>
#include <cstring>

#include "text/system_text.h"

namespace checking {

BoundedText& BoundedText::appendDecimal(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return append(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

BoundedText& BoundedText::appendSystemName(const char* name) {
  char converted[capacity];
  const std::size_t length = detail::text::systemTextToCp866(
      std::string_view(name, std::strlen(name)), converted, capacity);
  return append(std::string_view(converted, length));
}

}  // namespace checking
