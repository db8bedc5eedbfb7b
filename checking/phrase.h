// Every text the library shows, in each language it speaks. A program's
// language is chosen once, when it is linked: the language file it links
// (checking/languages/) answers englishTexts(), Russian unless the setter
// links checking::english. Both forms are compiled into every program, so
// the choice costs one call where a text is shown and nothing elsewhere.
#pragma once

#include <cstddef>
#include <string_view>

#include "checking/cp866.h"

namespace checking::detail {

// Defined by the one language file linked into the program.
bool englishTexts();

// Never defined: an English form with a byte above 127 does not compile.
void english_phrase_is_not_ascii();

template <std::size_t RussianCapacity, std::size_t EnglishCapacity>
struct Phrase {
  Cp866Literal<RussianCapacity> russian;
  Cp866Literal<EnglishCapacity> english;

  // The form in the program's language; never constant, since the language
  // is known only once the program is linked.
  operator std::string_view() const {
    return englishTexts() ? std::string_view(english) : std::string_view(russian);
  }
};

// phrase("Повторный запуск проверки", "The check was started twice"): the
// Russian form in UTF-8 source, held as CP866, and the English one in ASCII.
template <std::size_t R, std::size_t E>
consteval Phrase<R, E> phrase(const char (&russian)[R], const char (&english)[E]) {
  for (const char c : english) {
    if (static_cast<unsigned char>(c) > 127) english_phrase_is_not_ascii();
  }
  return {cp866(russian), cp866(english)};
}

}  // namespace checking::detail
