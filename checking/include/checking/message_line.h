// The verdict as one line of UTF-8 text, the way judging systems that read a
// checker's messages show it: the description, then a blank and the comment
// when there is one.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "checking/detail/text.h"
#include "checking/verdict.h"

namespace checking {

class MessageLine {
 public:
  // The description, a blank and the comment, each character in UTF-8.
  static constexpr std::size_t capacity =
      (2 * BoundedText::capacity + 1) * detail::text::utf8BytesPerCp866Char;

  // Every control byte of the texts shows as its visible glyph, so that the
  // line is one line whatever a name or a quoted token holds; the usage
  // text's own line break becomes a blank.
  explicit MessageLine(const Verdict& verdict);
  // One text alone, shown as the verdict's texts are: a token, say.
  explicit MessageLine(const BoundedText& text);

  // Valid UTF-8, without a line end.
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  void appendShown(std::string_view cp866Text);

  std::array<char, capacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace checking
