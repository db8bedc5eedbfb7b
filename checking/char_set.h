// Sets of byte values, tested with one table lookup on the reading path.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace checking {

class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<std::uint8_t> members) {
    for (const std::uint8_t member : members) members_[member] = true;
  }
  constexpr bool contains(std::uint8_t c) const { return members_[c]; }

 private:
  std::array<bool, 256> members_{};
};

// The only separators the library knows: tab, line feed, carriage return and
// space. Vertical tab, form feed and NUL deliberately belong to tokens.
inline constexpr CharSet blanks{9, 10, 13, 32};

inline constexpr CharSet noChars{};

// Held by a stream's cursor once the stream is at its end. A byte 26 in a file
// ends its readable content too: text files of the judging systems this
// checker serves may carry it as an end-of-file mark.
inline constexpr std::uint8_t endMarker = 26;

}  // namespace checking
