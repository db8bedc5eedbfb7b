// A text handed to the library for a message. A string literal in the
// source is UTF-8, and the library holds CP866: a literal with a byte above
// 127 would be shown garbled, so it does not compile, and the compiler's
// error names the cure. Texts made at run time (a token's view) and
// cp866("...") literals are taken as they are.
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace checking {

// Never constant, so that reaching it stops a compile-time evaluation, and
// the compiler's error shows its name: write the text as cp866("...").
inline void use_cp866_for_non_ascii_text() {}

// What a string_view can be made of, but a character array, which the
// literal's own constructor takes.
template <typename Text>
concept ViewOfText = std::convertible_to<const Text&, std::string_view> && !std::is_array_v<Text>;

class TextArgument {
 public:
  constexpr TextArgument() = default;

  // A string literal, checked where it is written.
  template <std::size_t N>
  consteval TextArgument(const char (&literal)[N]) : text_(literal, N - 1) {
    for (const char c : text_) {
      if (static_cast<unsigned char>(c) > 127) use_cp866_for_non_ascii_text();
    }
  }

  // Anything that is CP866 already: a string_view, a cp866("...") literal.
  template <ViewOfText Text>
  constexpr TextArgument(const Text& text) : text_(text) {}

  constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

}  // namespace checking
