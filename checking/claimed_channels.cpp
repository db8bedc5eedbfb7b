#include "checking/claimed_channels.h"

#include "checking/standard_channels.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::claimed_channels {

SetterChannels chosen = SetterChannels::asStarted;

}  // namespace detail::claimed_channels

void chooseSetterChannels(SetterChannels channels) { detail::claimed_channels::chosen = channels; }

void detail::claimStandardChannels(std::span<const platform::GuardedFile> programFiles) {
  switch (claimed_channels::chosen) {
    case SetterChannels::asStarted:
      return;
    case SetterChannels::debugFile:
      platform::divertStandardStreams(debugFileVariable, programFiles,
                                      platform::DivertedStreams::outputAndError);
      return;
    case SetterChannels::errorToDebugFile:
      platform::divertStandardStreams(debugFileVariable, programFiles,
                                      platform::DivertedStreams::errorOnly);
      return;
  }
}

}  // namespace checking
