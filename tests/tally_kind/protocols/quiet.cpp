// The tally's quiet protocol: the count alone on standard output, the
// outcome in the exit status; standard output and error are the library's,
// and the setter's go to the debug file or nowhere.
#include "checking/command_line.h"
#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"

namespace checking {
namespace detail::tally_quiet {

constexpr CommandLineLayout layout{.usage = " <list file>", .least = 1, .most = 1};
constexpr std::uint8_t exitCounted = 0;
constexpr std::uint8_t exitFailed = 3;

}  // namespace detail::tally_quiet

CheckedFiles protocol::readCommandLine() {
  chooseSetterChannels(SetterChannels::debugFile);
  return readCheckedFiles(detail::tally_quiet::layout);
}

std::uint8_t protocol::report(const Verdict& verdict) {
  if (verdict.checkFailed()) {
    static_cast<void>(writeLine(StandardStream::error, "", MessageLine(verdict).view()));
    return detail::tally_quiet::exitFailed;
  }
  static_cast<void>(writeLine(StandardStream::output, "", verdict.comment.view()));
  return detail::tally_quiet::exitCounted;
}

}  // namespace checking
