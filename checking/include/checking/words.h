// Reading one of a few given words: YES or NO, the name of a case.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "checking/check_stream.h"
#include "checking/text_argument.h"

namespace checking {

// Whether a word's ASCII letters must match in case. Other bytes always
// match only themselves.
enum LetterCase : std::uint8_t { caseSensitive = 0, caseInsensitive = 1 };

namespace detail {
[[nodiscard]] std::size_t readOneOfWords(CheckStream& stream, std::span<const TextArgument> words,
                                         LetterCase letterCase);
}  // namespace detail

// The next blank-separated token, which must be one of the words (at least
// one): the index of the first word it equals. Skips the blanks before it
// and leaves the cursor on the byte after it. Ends the check, charged by the
// stream's role, with `Вместо "<token>" ожидалось <word 1> или <word 2>`
// when the token is none of them, with "Неожиданный конец файла, ожидалось
// <words>" when the stream holds nothing but blanks, and when the token is
// longer than 255 characters. The words are compared with the file's bytes
// as they stand and quoted in the message, so they are texts like any
// message's: a literal with a byte above 127 does not compile, and a
// Cyrillic word is written cp866("ДА"). The words are listed in place,
// readOneOf(stream, {"YES", "NO"}, caseInsensitive), or given as an array; a
// list of none does not compile.
template <std::size_t N>
requires(N >= 1) [[nodiscard]] std::size_t
    readOneOf(CheckStream& stream, const TextArgument (&words)[N], LetterCase letterCase) {
  return detail::readOneOfWords(stream, words, letterCase);
}

template <std::size_t N>
requires(N >= 1) [[nodiscard]] std::size_t
    readOneOf(CheckStream& stream, const std::array<TextArgument, N>& words,
              LetterCase letterCase) {
  return detail::readOneOfWords(stream, words, letterCase);
}

}  // namespace checking
