// The one text type of the library: at most 255 CP866 characters, held in
// place. Every append keeps the first 255 characters and drops the rest, so a
// message built from a hostile token can never grow without bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checking/text_argument.h"

namespace checking {

class BoundedText {
 public:
  static constexpr std::size_t capacity = 255;

  constexpr BoundedText() = default;
  constexpr explicit BoundedText(TextArgument text) { append(text); }

  constexpr BoundedText& append(TextArgument argument) {
    const std::string_view text = argument.view();
    const std::size_t room = capacity - length_;
    const std::size_t taken = text.size() < room ? text.size() : room;
    for (std::size_t i = 0; i < taken; ++i) chars_[length_ + i] = text[i];
    length_ = static_cast<std::uint8_t>(length_ + taken);
    return *this;
  }

  constexpr BoundedText& append(char c) { return append(std::string_view(&c, 1)); }

  // Appends the decimal form of a signed value.
  BoundedText& appendDecimal(long long value);

  // Appends a name given in the system's character set, as CP866.
  BoundedText& appendSystemName(const char* name);

  constexpr void clear() { length_ = 0; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr std::size_t size() const { return length_; }
  constexpr bool full() const { return length_ == capacity; }
  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  // Taken as it is wherever a message is: finishCheck(code, utf8(name)).
  constexpr operator std::string_view() const { return view(); }

  // Byte for byte, so that `readToken(stream) == "YES"` reads as it means.
  constexpr bool operator==(std::string_view text) const { return view() == text; }
  constexpr bool operator==(const BoundedText& other) const { return view() == other.view(); }

  // The same with the ASCII letters of either case taken as equal; every
  // other byte, CP866's Cyrillic letters among them, only equal to itself.
  constexpr bool equalsIgnoringAsciiCase(std::string_view text) const {
    if (text.size() != length_) return false;
    for (std::size_t i = 0; i < length_; ++i) {
      if (asciiLower(chars_[i]) != asciiLower(text[i])) return false;
    }
    return true;
  }

 private:
  static constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }

  std::array<char, capacity> chars_{};
  std::uint8_t length_ = 0;
};

}  // namespace checking
