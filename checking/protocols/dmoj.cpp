// The DMOJ bridged-checker protocol in its default argument order: the
// verdict in the exit status, the message on standard output as feedback.
#include "checking/protocol.h"
#include "checking/protocols/message_output.h"
#include "platform/process.h"

namespace checking {
namespace detail {
namespace {

constexpr std::string_view usageParameters = " <input file> <output file> <answer file>";

constexpr std::uint8_t exitAccepted = 0;
constexpr std::uint8_t exitWrongAnswer = 1;
constexpr std::uint8_t exitCheckFailed = 5;

enum Parameter { inputParameter = 1, outputParameter, answerParameter };

}  // namespace
}  // namespace detail

CheckedFiles protocol::readCommandLine() {
  if (platform::parameterCount() != detail::answerParameter) failWithUsage(detail::usageParameters);
  return {platform::parameter(detail::inputParameter), platform::parameter(detail::outputParameter),
          platform::parameter(detail::answerParameter), false};
}

Reported protocol::report(const Verdict& verdict) {
  const MessageLine line(verdict);
  if (verdict.checkFailed()) {
    static_cast<void>(writeLine(platform::StandardStream::error, "", line.view()));
    return {detail::exitCheckFailed, true};
  }
  // DMOJ decodes the feedback strictly; the line is UTF-8 whatever bytes the
  // names and tokens held. The exit status alone carries the verdict.
  static_cast<void>(writeLine(platform::StandardStream::output, "", line.view()));
  return {verdict.accepted() ? detail::exitAccepted : detail::exitWrongAnswer, false};
}

}  // namespace checking
