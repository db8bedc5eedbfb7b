// A protocol of the example's own, for a judging system the library does not
// speak: the verdict as one line on standard output, "AC", "WA" or "FAIL"
// and the message line, and the exit status 0 (accepted), 1 (rejected) or 2
// (a failure of the check). Linked with checking::core, it is the one
// protocol of its program.
#include <checking/command_line.h>
#include <checking/message_output.h>
#include <checking/protocol.h>

#include <cstdint>
#include <string_view>

namespace {

constexpr checking::CommandLineLayout layout{.usage = " <input> <output> <answer>"};

constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitRejected = 1;
constexpr std::uint8_t exitFailed = 2;

std::string_view wordOf(const checking::Verdict& verdict) {
  if (verdict.checkFailed()) return "FAIL ";
  return verdict.accepted() ? "AC " : "WA ";
}

}  // namespace

checking::CheckedFiles checking::protocol::readCommandLine() { return readCheckedFiles(layout); }

checking::Reported checking::protocol::report(const Verdict& verdict) {
  const bool written =
      writeLine(StandardStream::output, wordOf(verdict), MessageLine(verdict).view());
  // A verdict nobody can read is no verdict: the judge must see a failure.
  if (verdict.checkFailed() || !written) return {exitFailed, true};
  return {verdict.accepted() ? exitAccepted : exitRejected, false};
}
