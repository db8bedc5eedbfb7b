#include "checking/claimed_channels.h"

#include "checking/standard_channels.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::claimed_channels {

SetterChannels chosen = SetterChannels::asStarted;

}  // namespace detail::claimed_channels

void chooseSetterChannels(SetterChannels channels) { detail::claimed_channels::chosen = channels; }

void detail::claimStandardChannels(std::span<const platform::GuardedFile> programFiles) {
  if (claimed_channels::chosen == SetterChannels::debugFile)
    platform::divertStandardStreams(debugFileVariable, programFiles);
}

}  // namespace checking
