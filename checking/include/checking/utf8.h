// UTF-8 text made at run time (a name read from a file, an snprintf buffer
// of Cyrillic) as the CP866 the library's texts are: utf8(buffer) is taken
// wherever a message is. A char pointer is refused there, so that UTF-8 is
// never shown as CP866 garbage.
#pragma once

#include <string_view>

#include "checking/bounded_text.h"

namespace checking {

// The first BoundedText::capacity characters of `text` in CP866; a
// character CP866 lacks, and each byte of a malformed sequence, becomes '?'.
BoundedText utf8(std::string_view text);

}  // namespace checking
