#include "checking/finish_check.h"

#include <cmath>
#include <csignal>
#include <exception>
#include <limits>

#include "checking/check_files.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/unverdicted_end.h"
#include "checking/verdict.h"
#include "checking/verdict_cause.h"
#include "platform/process.h"

namespace checking {
namespace detail::finish_check {

constexpr auto noVerdictMessage =
    phrase("Проверка завершилась без вердикта", "The check ended without a verdict");
constexpr auto uncaughtMessage = phrase("Необработанное исключение", "Unhandled exception");
constexpr auto uncaughtPrefix = phrase("Необработанное исключение: ", "Unhandled exception: ");
constexpr auto abortedMessage = phrase("Аварийное завершение проверки", "The check was aborted");
constexpr auto scoreOutOfRangeMessage = phrase("Балл вне отрезка [0, 1]", "Score outside [0, 1]");
constexpr auto absoluteScoreInvalidMessage =
    phrase("Абсолютный балл не конечен или отрицателен",
           "The absolute score is not finite or is negative");
constexpr auto codeOutOfRangePrefix =
    phrase("Код результата вне диапазона -128..127: ", "Result code outside -128..127: ");

// Read by the abort's signal handler, hence of the one type a handler may
// read reliably.
volatile std::sig_atomic_t verdictGiven = 0;

// Reading the output here may itself end the check, through a nested
// finishCheck for a read error, before anything has been reported.
Verdict decideVerdict(ResultCode code, std::string_view comment, VerdictCause cause) {
  if (code == verdictOk && !outputStream.atEndAfterBlanks()) return trailingDataVerdict();
  return verdictOf(code, comment, cause);
}

[[noreturn]] void failUnverdicted(std::string_view message) {
  finishWithVerdict(checkFailure(message, VerdictReason::unverdictedEnd));
}

// What the exception being handled says, if it is one that can say anything.
// Its text comes from anywhere: taken as a name is, UTF-8 or else CP866.
[[noreturn]] void failUncaught(const std::exception_ptr& uncaught) {
  try {
    std::rethrow_exception(uncaught);
  } catch (const std::exception& error) {
    BoundedText message(uncaughtPrefix);
    message.appendSystemName(error.what());
    failUnverdicted(message.view());
  } catch (...) {
    failUnverdicted(uncaughtMessage);
  }
}

[[noreturn]] void finishWithValidScore(Score score, std::string_view comment) {
  if (score.full() && !outputStream.atEndAfterBlanks()) finishWithVerdict(trailingDataVerdict());
  finishWithVerdict(scoreVerdict(score, comment));
}

[[noreturn]] void failCodeOutOfRange(int code) {
  finishWithVerdict(checkFailure(BoundedText(codeOutOfRangePrefix).appendDecimal(code).view(),
                                 VerdictReason::setterMistake));
}

}  // namespace detail::finish_check

void finishWithScore(double score, TextArgument comment) {
  // Written so that NaN, which compares false, is refused.
  if (!(score >= 0 && score <= 1))
    finishWithVerdict(
        checkFailure(detail::finish_check::scoreOutOfRangeMessage, VerdictReason::setterMistake));
  detail::finish_check::finishWithValidScore({ScoreKind::fraction, score}, comment.view());
}

void finishWithAbsoluteScore(double score, TextArgument comment) {
  if (!(std::isfinite(score) && score >= 0))
    finishWithVerdict(checkFailure(detail::finish_check::absoluteScoreInvalidMessage,
                                   VerdictReason::setterMistake));
  detail::finish_check::finishWithValidScore({ScoreKind::absolute, score}, comment.view());
}

void finishCheck(int code, TextArgument comment) {
  if (code < std::numeric_limits<ResultCode>::min() ||
      code > std::numeric_limits<ResultCode>::max())
    detail::finish_check::failCodeOutOfRange(code);
  detail::finishFor({}, static_cast<ResultCode>(code), comment.view());
}

void require(bool condition, TextArgument text) {
  if (!condition) finishWithVerdict(checkFailure(text.view()));
}

void detail::finishFor(VerdictCause cause, ResultCode code, std::string_view comment) {
  finishWithVerdict(detail::finish_check::decideVerdict(code, comment, cause));
}

void finishWithVerdict(const Verdict& verdict) {
  detail::finish_check::verdictGiven = 1;
  // The verdict is decided, so nothing is read any more: closing the checked
  // files before anything is written leaves their descriptors to the files
  // the report writes. Whoever they are stays known by their identities.
  detail::closeCheckedFiles();
  detail::platform::endProcess(protocol::report(verdict));
}

detail::ExitBeforeStartupGuard::ExitBeforeStartupGuard() {
  detail::platform::guardExit(detail::failUnverdictedEnd);
}

void detail::failUnverdictedEnd(detail::platform::OtherEnd end) {
  if (detail::finish_check::verdictGiven != 0) return;
  switch (end) {
    case detail::platform::OtherEnd::exited:
      detail::finish_check::failUnverdicted(detail::finish_check::noVerdictMessage);
    case detail::platform::OtherEnd::terminated:
      // std::terminate: for an uncaught exception, or called by the checker.
      if (const std::exception_ptr uncaught = std::current_exception())
        detail::finish_check::failUncaught(uncaught);
      detail::finish_check::failUnverdicted(detail::finish_check::abortedMessage);
    case detail::platform::OtherEnd::aborted:
      detail::finish_check::failUnverdicted(detail::finish_check::abortedMessage);
  }
}

}  // namespace checking
