// How CP866 text is put on a terminal that may not speak CP866, and without
// letting any byte of it act as a terminal control.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checking/detail/text.h"

namespace checking::detail::text {

enum class TerminalCharset { utf8, cp866 };

// The character a CP866 byte is shown as: its own, or for a control byte its
// IBM PC glyph. Every one lies in the Basic Multilingual Plane.
char32_t shownCodePoint(std::uint8_t cp866Byte);

// The terminal's character set by the locale variables alone (LC_ALL, then
// LC_CTYPE, then LANG), without loading any locale data: CP866 when the
// codeset is CP866 or IBM866, UTF-8 otherwise.
TerminalCharset terminalCharsetOf(const char* lcAll, const char* lcCtype, const char* lang);

// Up to three bytes of terminal text for one CP866 byte.
inline constexpr std::size_t terminalBytesPerChar = utf8BytesPerCp866Char;

// Writes the terminal form of `cp866Text` into `out`, which has room for
// terminalBytesPerChar bytes a character, and returns its length. Every
// control byte, carriage return and line feed included, is shown as its IBM
// PC glyph (as "?" in CP866, which has no glyphs for them), since a text may
// quote a hostile contestant's bytes or a name; the system's own line breaks
// are written apart from any text.
std::size_t renderForTerminal(std::string_view cp866Text, TerminalCharset charset, char* out);

}  // namespace checking::detail::text
