#include "checking/words.h"

#include "checking/bounded_text.h"
#include "checking/numbers.h"
#include "checking/phrase.h"
#include "checking/reading_failures.h"

namespace checking {
namespace detail::words {

constexpr auto expectedWord = phrase("ожидалось", "expected");
constexpr auto wordSeparator = phrase(" или ", " or ");

// "ожидалось YES или NO", bounded like any text.
BoundedText expectedWords(std::span<const TextArgument> words) {
  BoundedText expected(expectedWord);
  for (std::size_t i = 0; i < words.size(); ++i) {
    expected.append(i == 0 ? std::string_view(" ") : std::string_view(wordSeparator));
    expected.append(words[i].view());
  }
  return expected;
}

bool wordMatches(const BoundedText& token, std::string_view word, LetterCase letterCase) {
  return letterCase == caseInsensitive ? token.equalsIgnoringAsciiCase(word) : token == word;
}

}  // namespace detail::words

std::size_t detail::readOneOfWords(CheckStream& stream, std::span<const TextArgument> words,
                                   LetterCase letterCase) {
  const BoundedText token = readToken(stream);
  if (token.empty()) detail::refuseEnd(stream, detail::words::expectedWords(words).view());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (detail::words::wordMatches(token, words[i].view(), letterCase)) return i;
  }
  detail::refuseToken(stream, token.view(), detail::words::expectedWords(words).view());
}

}  // namespace checking
