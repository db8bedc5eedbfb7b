#include "checking/utf8.h"

#include "checking/detail/text.h"

namespace checking {

BoundedText utf8(std::string_view text) {
  BoundedText converted;
  while (!text.empty() && !converted.full()) {
    const detail::text::Utf8Step step = detail::text::decodeUtf8(text);
    const bool malformed = step.length == 0;
    converted.append(malformed ? detail::text::cp866Unmappable
                               : detail::text::cp866Of(step.codePoint));
    text.remove_prefix(malformed ? 1 : step.length);
  }
  return converted;
}

}  // namespace checking
