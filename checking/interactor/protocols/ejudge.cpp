// The interactor in ejudge's protocol: the input, the output file and the
// optional answer named, the contestant on standard input and output; the
// verdict in the exit status (0 go on to the problem's checker, 4
// presentation error, 5 wrong answer, 6 failure), the message on standard
// error, and, on exit 0, the line "ok" as the whole of the output file, for
// the checker ejudge then runs on it.
#include "checking/command_line.h"
#include "checking/ejudge_outcome.h"
#include "checking/interactor/exchange.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::interactor_ejudge {

// A fourth parameter, as the checker's info file, is neither read nor
// written: the problem's settings decide which of ejudge's files come.
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> [<answer file> [<info file>]]", .least = 2, .most = 4};
constexpr std::string_view acceptedLine = "ok";

const char* outputFile = "";

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::interactor_ejudge

CheckedFiles protocol::readCommandLine() {
  // Standard output is the contestant's, and ejudge keeps standard error as
  // the message: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::errorToDebugFile);
  CheckedFiles files = readCheckedFiles(detail::interactor_ejudge::layout);
  detail::interactor_ejudge::outputFile = files.output;
  return files;
}

std::uint8_t protocol::report(const Verdict& decided) {
  detail::interactor::endExchange();
  const Verdict verdict = withoutAbsoluteScore(decided);
  // ejudge goes on to the checker only when the interactor accepted: an
  // acceptance that the checker would not find is no acceptance.
  if (!verdict.checkFailed() && detail::ejudgeAccepts(verdict) &&
      !writeLineFile(detail::interactor_ejudge::outputFile,
                     detail::interactor_ejudge::acceptedLine)) {
    BoundedText place;
    place.appendSystemName(detail::interactor_ejudge::outputFile);
    return detail::reportEjudgeVerdict(resultNotWrittenVerdict(place.view()));
  }
  return detail::reportEjudgeVerdict(verdict);
}

}  // namespace checking
