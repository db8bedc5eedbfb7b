// The interactor in the library's own protocol: the input, the answer and an
// optional result file named, the contestant on standard input and output;
// the verdict as the classic checker gives it, in the result file or on the
// console (never standard output, which is the contestant's) and in the exit
// status.
#include "checking/classic_report.h"
#include "checking/command_line.h"
#include "checking/interactor/exchange.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::interactor_classic {

constexpr int resultParameter = 3;
constexpr CommandLineLayout layout{.usage = " <input file> <answer file> [<result file>]",
                                   .output = outputOnStandardInput,
                                   .answer = 2,
                                   .least = 2,
                                   .most = resultParameter};

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::interactor_classic

CheckedFiles protocol::readCommandLine() {
  CheckedFiles files = readCheckedFiles(detail::interactor_classic::layout);
  const char* resultFile = parameter(detail::interactor_classic::resultParameter);
  detail::recordResultFile(resultFile);
  files.verdictFile = resultFile;
  return files;
}

std::uint8_t protocol::report(const Verdict& decided) {
  detail::interactor::endExchange();
  return detail::reportClassicVerdict(decided);
}

}  // namespace checking
