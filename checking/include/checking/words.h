// Reading one of a few given words: YES or NO, the name of a case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "checking/check_stream.h"
#include "checking/text_argument.h"

namespace checking {

// Whether a word's ASCII letters must match in case. Other bytes always
// match only themselves.
enum LetterCase : std::uint8_t { caseSensitive = 0, caseInsensitive = 1 };

// The next blank-separated token, which must be one of the words (at least
// one): the index of the first word it equals. Skips the blanks before it
// and leaves the cursor on the byte after it. Ends the check, charged by the
// stream's role, with `Вместо "<token>" ожидалось <word 1> или <word 2>`
// when the token is none of them, with "Неожиданный конец файла, ожидалось
// <words>" when the stream holds nothing but blanks, and when the token is
// longer than 255 characters. The words are compared with the file's bytes
// as they stand and quoted in the message, so they are texts like any
// message's: a literal with a byte above 127 does not compile, and a
// Cyrillic word is written cp866("ДА").
[[nodiscard]] std::size_t readOneOf(CheckStream& stream, std::span<const TextArgument> words,
                                    LetterCase letterCase);

// The same for words listed in place: readOneOf(stream, {"YES", "NO"}, caseInsensitive).
[[nodiscard]] inline std::size_t readOneOf(CheckStream& stream,
                                           std::initializer_list<TextArgument> words,
                                           LetterCase letterCase) {
  return readOneOf(stream, std::span(words.begin(), words.size()), letterCase);
}

}  // namespace checking
