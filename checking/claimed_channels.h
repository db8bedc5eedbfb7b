// Applying the setter's channels that the protocol chose.
#pragma once

#include <span>

#include "platform/files.h"

namespace checking::detail {

// Called once by a kind's start-up, with the files the program has open,
// which the debug file must never be.
void claimStandardChannels(std::span<const platform::GuardedFile> programFiles);

}  // namespace checking::detail
