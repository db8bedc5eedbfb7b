// The tally's plain protocol: the outcome's word and the message on standard
// output, the outcome in the exit status; the setter's channels as started.
#include "checking/command_line.h"
#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"

namespace checking {
namespace detail::tally_plain {

constexpr CommandLineLayout layout{.usage = " <list file>", .least = 1, .most = 1};
constexpr std::uint8_t exitCounted = 0;
constexpr std::uint8_t exitFailed = 1;

}  // namespace detail::tally_plain

CheckedFiles protocol::readCommandLine() { return readCheckedFiles(detail::tally_plain::layout); }

std::uint8_t protocol::report(const Verdict& verdict) {
  if (verdict.checkFailed()) {
    static_cast<void>(writeLine(StandardStream::output, "failed ", MessageLine(verdict).view()));
    return detail::tally_plain::exitFailed;
  }
  static_cast<void>(writeLine(StandardStream::output, "counted ", verdict.comment.view()));
  return detail::tally_plain::exitCounted;
}

}  // namespace checking
