// The process's standard streams: standard input, which some judging
// systems feed the contestant's output to, and standard output and standard
// error, which some read a checker's verdict and messages from.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace checking::detail::platform {

enum class StandardStream { output, error };

// Writes all of `bytes`; false when the stream took less.
[[nodiscard]] bool writeStandard(StandardStream stream, std::string_view bytes);

// Standard input, for reading like a file. Refused when the process was
// started with it closed: an absent stream is not an empty one.
OpenedFile openStandardInput();

}  // namespace checking::detail::platform
