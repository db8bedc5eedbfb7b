#include "checking/finish_check.h"

#include <csignal>
#include <exception>

#include "checking/check_files.h"
#include "checking/cp866.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"
#include "checking/verdict.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr auto noVerdictMessage = cp866("Проверка завершилась без вердикта");
constexpr auto uncaughtMessage = cp866("Необработанное исключение");
constexpr auto uncaughtPrefix = cp866("Необработанное исключение: ");
constexpr auto abortedMessage = cp866("Аварийное завершение проверки");

// Read by the abort's signal handler, hence of the one type a handler may
// read reliably.
volatile std::sig_atomic_t verdictGiven = 0;

// Reading the output here may itself end the check, through a nested
// finishCheck for a read error, before anything has been reported.
Verdict decideVerdict(ResultCode code, std::string_view comment) {
  if (code == verdictOk && !outputStream.atEndAfterBlanks()) return trailingDataVerdict();
  return verdictFor(code, comment);
}

// What the exception being handled says, if it is one that can say anything.
// Its text comes from anywhere: taken as a name is, UTF-8 or else CP866.
[[noreturn]] void failUncaught(const std::exception_ptr& uncaught) {
  try {
    std::rethrow_exception(uncaught);
  } catch (const std::exception& error) {
    BoundedText message(uncaughtPrefix);
    message.appendSystemName(error.what());
    finishWithVerdict(checkFailure(message.view()));
  } catch (...) {
    finishWithVerdict(checkFailure(uncaughtMessage));
  }
}

}  // namespace

void finishCheck(ResultCode code, TextArgument comment) {
  finishWithVerdict(decideVerdict(code, comment.view()));
}

void finishWithVerdict(const Verdict& verdict) {
  verdictGiven = 1;
  const Reported reported = protocol::report(verdict);
  // A failure ends at once: the streams may be in any state by then.
  if (!reported.leaveFilesOpen) closeCheckedFiles();
  platform::endProcess(reported.exitStatus);
}

void failUnverdictedEnd(platform::OtherEnd end) {
  if (verdictGiven != 0) return;
  switch (end) {
    case platform::OtherEnd::exited:
      finishWithVerdict(checkFailure(noVerdictMessage));
    case platform::OtherEnd::terminated:
      // std::terminate: for an uncaught exception, or called by the checker.
      if (const std::exception_ptr uncaught = std::current_exception()) failUncaught(uncaught);
      finishWithVerdict(checkFailure(abortedMessage));
    case platform::OtherEnd::aborted:
      finishWithVerdict(checkFailure(abortedMessage));
  }
}

}  // namespace checking
