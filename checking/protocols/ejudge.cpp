// The ejudge checker protocol with the correct-answer file: the verdict in
// the exit status, the message on standard error.
#include "checking/protocol.h"
#include "checking/protocols/message_output.h"
#include "platform/process.h"

namespace checking {
namespace detail {
namespace {

constexpr std::string_view usageParameters =
    " <input file> <output file> <answer file> [<info file>]";

// ejudge's own numbers for the verdicts.
constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitPresentationError = 4;
constexpr std::uint8_t exitWrongAnswer = 5;
constexpr std::uint8_t exitCheckFailed = 6;

// The fourth parameter, ejudge's info file, is neither read nor written.
enum Parameter { inputParameter = 1, outputParameter, answerParameter, infoParameter };

std::uint8_t exitStatusOf(const Verdict& verdict) {
  if (verdict.checkFailed()) return exitCheckFailed;
  if (verdict.accepted()) return exitAccepted;
  // Partial credit, which ejudge's checkers cannot report, counts as wrong.
  return verdict.code == verdictWrongFormat ? exitPresentationError : exitWrongAnswer;
}

}  // namespace
}  // namespace detail

CheckedFiles protocol::readCommandLine() {
  const int count = platform::parameterCount();
  if (count != detail::answerParameter && count != detail::infoParameter)
    failWithUsage(detail::usageParameters);
  return {platform::parameter(detail::inputParameter), platform::parameter(detail::outputParameter),
          platform::parameter(detail::answerParameter), false};
}

Reported protocol::report(const Verdict& verdict) {
  // The exit status carries the verdict; a message that cannot be written
  // changes nothing ejudge acts on.
  static_cast<void>(writeLine(platform::StandardStream::error, "", MessageLine(verdict).view()));
  return {detail::exitStatusOf(verdict), verdict.checkFailed()};
}

}  // namespace checking
