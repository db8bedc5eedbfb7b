// Code page 866 as the library's texts need it at compile time: the table of
// its upper half and a strict UTF-8 decoder. The text layer is built on it,
// and so are cp866("...") literals, which is why this header is installed;
// a checker never names anything here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace checking::detail::text {

// Unicode code points of CP866 bytes 128..255; bytes below 128 are ASCII.
inline constexpr std::array<char32_t, 128> cp866UpperHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

inline constexpr char cp866Unmappable = '?';

// Every CP866 character, and every glyph a control byte is shown as, lies in
// the Basic Multilingual Plane: three bytes of UTF-8 at most.
inline constexpr std::size_t utf8BytesPerCp866Char = 3;

// The CP866 byte of a code point, or '?' when the code page lacks it.
constexpr char cp866Of(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  for (std::size_t i = 0; i < cp866UpperHalf.size(); ++i) {
    if (cp866UpperHalf[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return cp866Unmappable;
}

// One code point decoded from the front of a UTF-8 text. Strict: overlong
// forms, surrogates and values past U+10FFFF are malformed.
struct Utf8Step {
  char32_t codePoint;
  std::size_t length;  // 0 when the text does not start with a valid sequence
};

constexpr Utf8Step decodeUtf8(std::string_view text) {
  const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byteAt(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1Fu, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0Fu, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07u, smallest = 0x10000;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byteAt(i) & 0xC0u) != 0x80u) return {0, 0};
    value = (value << 6) | (byteAt(i) & 0x3Fu);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < smallest || surrogate || value > 0x10FFFF) return {0, 0};
  return {value, length};
}

// Never defined: a cp866("...") literal that reaches one of these at compile
// time does not compile, and the compiler's message names the reason.
void cp866_literal_is_not_utf8();
void cp866_literal_holds_a_character_cp866_lacks();

}  // namespace checking::detail::text
