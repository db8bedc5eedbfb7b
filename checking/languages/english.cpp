// English, chosen by linking checking::english beside the protocol: its
// object comes before the library's archive on the link line, so the
// archive's Russian file is never drawn in.
#include "checking/phrase.h"

namespace checking::detail {

bool englishTexts() { return true; }

}  // namespace checking::detail
