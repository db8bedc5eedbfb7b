// A text handed to the library for a message. A string literal in the
// source is UTF-8, and the library holds CP866: a literal with a byte above
// 127 would be shown garbled, so it does not compile, and the compiler's
// error names the cure. A char pointer, whose bytes are no more known to be
// CP866, does not compile either: it is wrapped in utf8(...) when it holds
// UTF-8. Texts made at run time (a token's view, a BoundedText) and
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
// literal's own constructor takes, and a char pointer, which is refused.
template <typename Text>
concept ViewOfText = std::convertible_to<const Text&, std::string_view> && !std::is_array_v<Text> &&
                     !std::is_pointer_v<Text>;

// Instantiated only for a char pointer or buffer passed as a text, which
// then does not compile, with this name and the message in the error.
template <typename Text>
void use_utf8_or_cp866_for_char_pointer_text() {
  static_assert(sizeof(Text*) == 0,
                "a char pointer's or buffer's bytes are of no known code page: pass "
                "checking::utf8(text) for UTF-8, cp866(\"...\") for a literal, or a "
                "std::string_view of CP866 bytes");
}

// A char pointer, named by any reference to it.
template <typename Text>
concept CharPointer = std::is_pointer_v<std::remove_cvref_t<Text>> &&
    std::is_same_v<char, std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Text>>>>;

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

  // A char pointer, and a char buffer (snprintf's): bytes of no known code
  // page, refused with the cure named.
  template <CharPointer Pointer>
  TextArgument(Pointer&&) {
    use_utf8_or_cp866_for_char_pointer_text<std::remove_cvref_t<Pointer>>();
  }
  template <std::size_t N>
  TextArgument(char (&)[N]) {
    use_utf8_or_cp866_for_char_pointer_text<char[N]>();
  }

  constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

}  // namespace checking
