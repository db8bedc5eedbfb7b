// The library's default language: linked whenever the program links no
// other language file.
#include "checking/phrase.h"

namespace checking::detail {

bool englishTexts() { return false; }

}  // namespace checking::detail
