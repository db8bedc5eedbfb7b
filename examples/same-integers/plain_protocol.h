// A protocol of the example's own, for a judging system the library does not
// speak: the verdict as one line on standard output, "AC", "WA" or "FAIL"
// and the message line, and the exit status 0 (accepted), 1 (rejected) or 2
// (a failure of the check). Included once, by the one source of its program,
// which links checking::core: it is that program's one protocol.
#pragma once

#include <checking/command_line.h>
#include <checking/message_output.h>
#include <checking/protocol.h>

#include <cstdint>
#include <string_view>

namespace plain_protocol {

inline constexpr checking::CommandLineLayout layout{.usage = " <input> <output> <answer>"};

inline constexpr std::uint8_t exitAccepted = 0;
inline constexpr std::uint8_t exitRejected = 1;
inline constexpr std::uint8_t exitFailed = 2;

inline std::string_view wordOf(const checking::Verdict& verdict) {
  if (verdict.checkFailed()) return "FAIL ";
  return verdict.accepted() ? "AC " : "WA ";
}

}  // namespace plain_protocol

// Not inline: the library calls them, from its own objects.
checking::CheckedFiles checking::protocol::readCommandLine() {
  return readCheckedFiles(plain_protocol::layout);
}

std::uint8_t checking::protocol::report(const Verdict& verdict) {
  const bool written = writeLine(StandardStream::output, plain_protocol::wordOf(verdict),
                                 MessageLine(verdict).view());
  // A verdict nobody can read is no verdict: the judge must see a failure.
  if (verdict.checkFailed() || !written) return plain_protocol::exitFailed;
  return verdict.accepted() ? plain_protocol::exitAccepted : plain_protocol::exitRejected;
}
