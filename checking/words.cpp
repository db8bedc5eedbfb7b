#include "checking/words.h"

#include "checking/bounded_text.h"
#include "checking/cp866.h"
#include "checking/numbers.h"
#include "checking/reading_failures.h"

namespace checking {
namespace detail {
namespace {

constexpr auto expectedWord = cp866("ожидалось");
constexpr auto wordSeparator = cp866(" или ");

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

}  // namespace
}  // namespace detail

std::size_t readOneOf(CheckStream& stream, std::span<const TextArgument> words,
                      LetterCase letterCase) {
  const BoundedText token = readToken(stream);
  if (token.empty()) refuseEnd(stream, detail::expectedWords(words).view());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (detail::wordMatches(token, words[i].view(), letterCase)) return i;
  }
  refuseToken(stream, token.view(), detail::expectedWords(words).view());
}

}  // namespace checking
