// The process's standard streams: standard input, which some judging
// systems feed the contestant's output to, and standard output and standard
// error, which some read a checker's verdict and messages from.
#pragma once

#include <span>
#include <string_view>

#include "platform/files.h"

namespace checking::detail::platform {

enum class StandardStream { output, error };

// Which standard streams divertStandardStreams keeps apart: both, or
// standard error alone, where standard output is a running program's pipe
// (an interactor's, toward the contestant).
enum class DivertedStreams { outputAndError, errorOnly };

// Writes all of `bytes`; false when the stream took less.
[[nodiscard]] bool writeStandard(StandardStream stream, std::string_view bytes);

// Standard input, for reading like a file. Refused when the process was
// started with it closed: an absent stream is not an empty one.
OpenedFile openStandardInput();

// Keeps standard output and standard error on descriptors of the library's
// own, where writeStandard writes from then on, and points the process's
// standard output and standard error, which a program's own std::cout,
// printf, std::cerr and stderr write to, at the regular file that the
// environment variable `debugVariable` names, created or emptied; at the
// null device when the variable is unset or empty, or its file is a symbolic
// link, cannot be opened or is one of `guarded`. A descriptor that cannot be
// duplicated stays the library's and the program's both. With errorOnly,
// standard output is left as it is, and written as bytes (never a text
// mode's line ends): a running program's pipe, a generator's test. Called
// once.
void divertStandardStreams(const char* debugVariable, std::span<const GuardedFile> guarded,
                           DivertedStreams diverted);

}  // namespace checking::detail::platform
