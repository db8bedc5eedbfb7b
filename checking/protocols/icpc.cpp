// The ICPC problem-package protocol (Kattis problemtools, DOMjudge): the
// contestant's output on standard input, the verdict in the exit status, the
// message in the feedback directory.
#include "checking/command_line.h"
#include "checking/icpc_feedback.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::icpc {

constexpr int feedbackParameter = 3;
// The package format passes the problem's validator flags after the
// feedback directory.
constexpr CommandLineLayout layout{.usage = " <input file> <answer file> <feedback dir>",
                                   .output = outputOnStandardInput,
                                   .answer = 2,
                                   .least = feedbackParameter,
                                   .most = feedbackParameter,
                                   .flagsFollow = true};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::icpc

CheckedFiles protocol::readCommandLine() {
  // DOMjudge shows standard error beside judgeerror.txt: a setter's own text
  // is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  const char* messageFile = detail::nameFeedbackFolder(parameter(detail::icpc::feedbackParameter));
  CheckedFiles files = readCheckedFiles(detail::icpc::layout);
  files.verdictFile = messageFile;
  return files;
}

std::uint8_t protocol::report(const Verdict& verdict) { return detail::reportIcpcVerdict(verdict); }

}  // namespace checking
