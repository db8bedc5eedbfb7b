// Russian, the library's default: every library holds it, so a program that
// links no language file speaks Russian. checking::russian names it
// explicitly.
#include "checking/phrase.h"

namespace checking::detail {

bool englishTexts() { return false; }

}  // namespace checking::detail
