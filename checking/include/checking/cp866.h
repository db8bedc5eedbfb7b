// The compile-time literals that let a checker write its Russian texts
// readably in UTF-8 source, as the code page 866 bytes every text of the
// library is made of.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "checking/detail/text.h"

namespace checking {

// A CP866 string made at compile time from a UTF-8 source literal, so that
// a checker's Russian texts stay readable in the source and are bytes of the
// right code page in the program: `constexpr auto message = cp866("...")`.
// A character that CP866 lacks does not compile.
template <std::size_t Capacity>
struct Cp866Literal {
  std::array<char, Capacity> bytes{};
  std::size_t size = 0;
  constexpr operator std::string_view() const { return {bytes.data(), size}; }
};

template <std::size_t N>
consteval Cp866Literal<N> cp866(const char (&utf8)[N]) {
  Cp866Literal<N> result;
  std::string_view rest(utf8, N - 1);
  while (!rest.empty()) {
    const detail::text::Utf8Step step = detail::text::decodeUtf8(rest);
    if (step.length == 0) detail::text::cp866_literal_is_not_utf8();
    const char byte = detail::text::cp866Of(step.codePoint);
    if (byte == detail::text::cp866Unmappable && step.codePoint != '?') {
      detail::text::cp866_literal_holds_a_character_cp866_lacks();
    }
    result.bytes[result.size++] = byte;
    rest.remove_prefix(step.length);
  }
  return result;
}

}  // namespace checking
