// The seam a kind of program is built on (docs/library.md, "Kinds and
// protocols"): what every kind's start-up does before and after it opens the
// files its own command line names. The checker kind's startup() is made of
// these two; a kind's end is finishWithVerdict (checking/protocol.h), whose
// verdict the kind's protocol speaks as one of the kind's outcomes.
#pragma once

#include <cstddef>
#include <span>

namespace checking::kind {

// The most files a kind's program holds open for the judging system.
inline constexpr std::size_t programFilesCapacity = 8;

// First thing in a kind's start-up: records the command line and guards the
// process's end, so that from here on the program ends through a verdict or
// as a failure of its own.
void beginProgram(int argc, char** argv);

// Once the kind's own files are open: applies the setter's channels that the
// protocol chose (checking/standard_channels.h), the debug file never being
// one of the first programFilesCapacity of `programFiles`, by their paths.
void claimStandardChannels(std::span<const char* const> programFiles);

}  // namespace checking::kind
