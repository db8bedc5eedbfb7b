// Test texts are written in UTF-8 and compared with the checker's CP866.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// The CP866 form of a UTF-8 text; a character CP866 lacks fails the test.
std::string cp866(std::string_view utf8);

// A token as a message quotes it: each NUL byte shown as the mark \0.
std::string quotedToken(std::string_view token);

}  // namespace testing_support
