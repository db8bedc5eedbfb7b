// Names as the system gives them (command-line parameters, file names),
// turned into the CP866 text every message of the library is made of.
#pragma once

#include <cstddef>
#include <string_view>

namespace checking::detail::text {

// Writes the CP866 form of a name given in the system's character set into
// `out` and returns its length (at most `capacity`). A valid UTF-8 name is
// converted character by character; any other name is taken as CP866 bytes.
std::size_t systemTextToCp866(std::string_view systemText, char* out, std::size_t capacity);

}  // namespace checking::detail::text
