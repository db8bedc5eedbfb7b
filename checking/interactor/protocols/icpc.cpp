// The interactor in the ICPC problem-package protocol (Kattis problemtools,
// DOMjudge): the contestant on standard input and output, the verdict in the
// exit status (42, 43; 5 for a failure, never 0), the message in the
// feedback folder's judgemessage.txt.
#include "checking/command_line.h"
#include "checking/icpc_feedback.h"
#include "checking/interactor/exchange.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::interactor_icpc {

constexpr int feedbackParameter = 3;
// The package format passes the problem's validator flags after the
// feedback folder.
constexpr CommandLineLayout layout{.usage = " <input file> <answer file> <feedback dir>",
                                   .output = outputOnStandardInput,
                                   .answer = 2,
                                   .least = feedbackParameter,
                                   .most = feedbackParameter,
                                   .flagsFollow = true};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::interactor_icpc

CheckedFiles protocol::readCommandLine() {
  // Standard output is the contestant's; DOMjudge shows standard error
  // beside judgeerror.txt, so a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  const char* messageFile =
      detail::nameFeedbackFolder(parameter(detail::interactor_icpc::feedbackParameter));
  CheckedFiles files = readCheckedFiles(detail::interactor_icpc::layout);
  files.verdictFile = messageFile;
  return files;
}

std::uint8_t protocol::report(const Verdict& verdict) {
  detail::interactor::endExchange();
  return detail::reportIcpcVerdict(verdict);
}

}  // namespace checking
