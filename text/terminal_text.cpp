#include "text/terminal_text.h"

#include <array>
#include <cstdint>

#include "checking/detail/text.h"

namespace checking::detail::text {
namespace terminal_text {

constexpr std::uint8_t deleteByte = 127;
constexpr char32_t deleteGlyph = 0x2302;

// The IBM PC glyphs of bytes 0..31.
constexpr std::array<char32_t, 32> controlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

bool isControl(std::uint8_t byte) { return byte < controlGlyphs.size() || byte == deleteByte; }

std::size_t encodeUtf8(char32_t codePoint, char* out) {
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
  out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 3;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares a locale's codeset with a name, ignoring case, '-' and '_'.
bool codesetIs(std::string_view codeset, std::string_view name) {
  std::size_t matched = 0;
  for (const char c : codeset) {
    if (c == '-' || c == '_') continue;
    if (matched == name.size() || lowerAscii(c) != name[matched]) return false;
    ++matched;
  }
  return matched == name.size();
}

const char* firstSet(const char* lcAll, const char* lcCtype, const char* lang) {
  for (const char* value : {lcAll, lcCtype, lang}) {
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "";
}

}  // namespace terminal_text

char32_t shownCodePoint(std::uint8_t cp866Byte) {
  if (cp866Byte == terminal_text::deleteByte) return terminal_text::deleteGlyph;
  if (cp866Byte < terminal_text::controlGlyphs.size())
    return terminal_text::controlGlyphs[cp866Byte];
  if (cp866Byte < 0x80) return cp866Byte;
  return cp866UpperHalf[cp866Byte - 0x80];
}

TerminalCharset terminalCharsetOf(const char* lcAll, const char* lcCtype, const char* lang) {
  std::string_view locale = terminal_text::firstSet(lcAll, lcCtype, lang);
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return TerminalCharset::utf8;
  std::string_view codeset = locale.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  const bool cp866 =
      terminal_text::codesetIs(codeset, "cp866") || terminal_text::codesetIs(codeset, "ibm866") ||
      terminal_text::codesetIs(codeset, "866") || terminal_text::codesetIs(codeset, "csibm866");
  return cp866 ? TerminalCharset::cp866 : TerminalCharset::utf8;
}

std::size_t renderForTerminal(std::string_view cp866Text, TerminalCharset charset, char* out) {
  std::size_t length = 0;
  for (const char c : cp866Text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (charset == TerminalCharset::cp866) {
      out[length++] = terminal_text::isControl(byte) ? cp866Unmappable : c;
    } else {
      length += terminal_text::encodeUtf8(shownCodePoint(byte), out + length);
    }
  }
  return length;
}

}  // namespace checking::detail::text
