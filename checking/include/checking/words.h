// Reading one of a few given words: YES or NO, the name of a case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "checking/check_stream.h"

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
// longer than 255 characters. The words are bytes as the file holds them:
// for a Cyrillic word, give the CP866 bytes (cp866("ДА")) of a CP866 file.
[[nodiscard]] std::size_t readOneOf(CheckStream& stream, std::span<const std::string_view> words,
                                    LetterCase letterCase);

// The same for words listed in place: readOneOf(stream, {"YES", "NO"}, caseInsensitive).
[[nodiscard]] inline std::size_t readOneOf(CheckStream& stream,
                                           std::initializer_list<std::string_view> words,
                                           LetterCase letterCase) {
  return readOneOf(stream, std::span(words.begin(), words.size()), letterCase);
}

}  // namespace checking
