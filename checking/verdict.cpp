#include "checking/verdict.h"

#include <charconv>
#include <cmath>

#include "checking/phrase.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail::verdict {

constexpr auto okText = phrase("ok", "ok");
constexpr auto wrongAnswerText = phrase("WA Неверный ответ", "WA Wrong answer");
constexpr auto wrongFormatText = phrase("PE Неверный формат вывода", "PE Wrong output format");
constexpr auto checkFailedText = phrase("ОШИБКА", "FAIL");
constexpr auto partialPrefix = phrase("PC", "PC");
constexpr auto partialSuffix = phrase(" Частично верный ответ", " Partially correct answer");
constexpr auto invalidCodeMessage =
    phrase("Неверный код результата проверки", "Invalid result code of the check");
constexpr auto trailingDataMessage =
    phrase("Лишняя информация в выходном файле", "Extra data in the output file");
constexpr auto resultNotWrittenPrefix =
    phrase("Невозможно создать файл с результатом проверки ", "Cannot create the result file ");
constexpr auto absoluteScoreRefusedMessage =
    phrase("Абсолютный балл передаётся только протоколом ICPC",
           "An absolute score is carried by the ICPC protocol only");

// The partial credit a fraction is numbered by: round(score × 100).
constexpr double creditSteps = 100;
// A whole score, written as the protocols wrote an unscored verdict's.
constexpr std::string_view fullScoreText = "1.0";
constexpr std::string_view noScoreText = "0.0";

Verdict makeVerdict(ResultCode code, std::string_view description, std::string_view comment,
                    VerdictCause cause) {
  Verdict verdict;
  verdict.code = code;
  verdict.reason = cause.reason;
  verdict.description.append(description);
  verdict.comment.append(comment);
  verdict.token.append(cause.token);
  return verdict;
}

Verdict partialVerdict(ResultCode code, std::string_view comment, VerdictCause cause) {
  Verdict verdict = makeVerdict(code, partialPrefix, comment, cause);
  // Code 6 is full partial credit and carries no number; the others are
  // numbered from it, also below it for negative codes.
  if (code != verdictPartial) verdict.description.appendDecimal(code - verdictPartial);
  verdict.description.append(partialSuffix);
  return verdict;
}

}  // namespace detail::verdict

std::uint8_t Verdict::colour() const {
  // Light cyan, unlike the light red of other format errors, so that an
  // answer spoilt only by trailing output stands out on the console.
  if (reason == VerdictReason::trailingData) return palette::lightCyan;
  if (accepted()) return palette::lightGreen;
  if (partial()) return palette::yellow;
  return palette::lightRed;
}

Verdict checkFailure(TextArgument message, VerdictReason reason) {
  return detail::verdict::makeVerdict(verdictCheckFailed, detail::verdict::checkFailedText,
                                      message.view(), {reason});
}

Verdict resultNotWrittenVerdict(std::string_view place) {
  return checkFailure(BoundedText(detail::verdict::resultNotWrittenPrefix).append(place).view(),
                      VerdictReason::resultNotWritten);
}

Verdict trailingDataVerdict() {
  return detail::verdict::makeVerdict(verdictWrongFormat, detail::verdict::wrongFormatText,
                                      detail::verdict::trailingDataMessage,
                                      {VerdictReason::trailingData});
}

Verdict scoreVerdict(Score score, TextArgument comment) {
  const long credit = score.kind == ScoreKind::fraction
                          ? std::lround(score.value * detail::verdict::creditSteps)
                          : 0;
  Verdict verdict = detail::verdict::partialVerdict(
      static_cast<ResultCode>(verdictPartial + credit), comment.view(), {});
  verdict.score = score;
  return verdict;
}

Verdict withoutAbsoluteScore(const Verdict& verdict) {
  if (verdict.score.kind != ScoreKind::absolute) return verdict;
  return checkFailure(detail::verdict::absoluteScoreRefusedMessage);
}

ScoreText::ScoreText(double score) {
  if (score == 0 || score == 1) {
    const std::string_view whole =
        score == 1 ? detail::verdict::fullScoreText : detail::verdict::noScoreText;
    whole.copy(bytes_.data(), whole.size());
    size_ = whole.size();
    return;
  }
  const std::to_chars_result written =
      std::to_chars(bytes_.data(), bytes_.data() + capacity, score);
  size_ = static_cast<std::size_t>(written.ptr - bytes_.data());
}

Verdict verdictFor(ResultCode code, TextArgument comment) {
  return detail::verdictOf(code, comment.view(), {});
}

Verdict detail::verdictOf(ResultCode code, std::string_view comment, VerdictCause cause) {
  switch (code) {
    case verdictOk:
      return detail::verdict::makeVerdict(code, detail::verdict::okText, comment, cause);
    case verdictWrongAnswer:
      return detail::verdict::makeVerdict(code, detail::verdict::wrongAnswerText, comment, cause);
    case verdictWrongFormat:
      return detail::verdict::makeVerdict(code, detail::verdict::wrongFormatText, comment, cause);
    case 3:
    case 4:
      return checkFailure(detail::verdict::invalidCodeMessage, VerdictReason::invalidCode);
    case verdictCheckFailed:
      return detail::verdict::makeVerdict(code, detail::verdict::checkFailedText, comment, cause);
    default:
      return detail::verdict::partialVerdict(code, comment, cause);
  }
}

}  // namespace checking
