// The interactor as the manager of a CMS Communication task with one
// contestant process: the two FIFOs named, the input on standard input; the
// outcome on standard output's first line, the contestant's text on standard
// error's; exit status 0 for every verdict and 5 for a failure of the
// check, which CMS takes for a failed evaluation.
#include "checking/cms_outcome.h"
#include "checking/command_line.h"
#include "checking/interactor/exchange.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::interactor_cms {

constexpr int fifoCount = 2;
constexpr CommandLineLayout layout{
    .usage = " <fifo from contestant> <fifo to contestant>", .least = fifoCount, .most = fifoCount};
constexpr int fromContestantParameter = 1;
constexpr int toContestantParameter = 2;

constexpr auto severalProcessesPrefix = phrase("Больше одного процесса участника, пар каналов: ",
                                               "More than one contestant process, FIFO pairs: ");

const ExitBeforeStartupGuard exitBeforeStartupGuard;

// CMS passes a pair of FIFOs for each of the contestant's processes; the
// library's manager serves one.
void refuseSeveralProcesses() {
  const int count = parameterCount();
  if (count <= fifoCount || count % fifoCount != 0) return;
  finishWithVerdict(
      checkFailure(BoundedText(severalProcessesPrefix).appendDecimal(count / fifoCount).view(),
                   VerdictReason::usageError));
}

}  // namespace detail::interactor_cms

CheckedFiles protocol::readCommandLine() {
  // The outcome is standard output's first line: a setter's own text, its
  // printf too, is kept off both standard channels.
  chooseSetterChannels(SetterChannels::debugFile);
  detail::interactor_cms::refuseSeveralProcesses();
  static_cast<void>(readCheckedFiles(detail::interactor_cms::layout));
  detail::interactor::placeContestantChannels(
      {.fromContestant = parameter(detail::interactor_cms::fromContestantParameter),
       .toContestant = parameter(detail::interactor_cms::toContestantParameter),
       .inputOnStandardInput = true});
  // No answer comes: the answer stream is empty.
  return {};
}

std::uint8_t protocol::report(const Verdict& decided) {
  detail::interactor::endExchange();
  return detail::reportCmsVerdict(decided);
}

}  // namespace checking
