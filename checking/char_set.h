// Sets of byte values, tested with one table lookup on the reading path.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace checking::detail {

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

}  // namespace checking::detail
