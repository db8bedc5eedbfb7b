#include "checking/verdict.h"

#include "checking/cp866.h"

namespace checking {
namespace detail::verdict {

constexpr auto okText = cp866("ok");
constexpr auto wrongAnswerText = cp866("WA Неверный ответ");
constexpr auto wrongFormatText = cp866("PE Неверный формат вывода");
constexpr auto checkFailedText = cp866("ОШИБКА");
constexpr auto partialPrefix = cp866("PC");
constexpr auto partialSuffix = cp866(" Частично верный ответ");
constexpr auto invalidCodeMessage = cp866("Неверный код результата проверки");
constexpr auto trailingDataMessage = cp866("Лишняя информация в выходном файле");
constexpr auto resultNotWrittenPrefix = cp866("Невозможно создать файл с результатом проверки ");

Verdict makeVerdict(ResultCode code, std::uint8_t colour, std::string_view description,
                    std::string_view comment) {
  Verdict verdict;
  verdict.code = code;
  verdict.colour = colour;
  verdict.description.append(description);
  verdict.comment.append(comment);
  return verdict;
}

Verdict partialVerdict(ResultCode code, std::string_view comment) {
  Verdict verdict = makeVerdict(code, palette::yellow, partialPrefix, comment);
  // Code 6 is full partial credit and carries no number; the others are
  // numbered from it, also below it for negative codes.
  if (code != verdictPartial) verdict.description.appendDecimal(code - verdictPartial);
  verdict.description.append(partialSuffix);
  return verdict;
}

}  // namespace detail::verdict

Verdict checkFailure(std::string_view message) {
  return detail::verdict::makeVerdict(verdictCheckFailed, palette::lightRed,
                                      detail::verdict::checkFailedText, message);
}

Verdict resultNotWrittenVerdict(std::string_view place) {
  return checkFailure(BoundedText(detail::verdict::resultNotWrittenPrefix).append(place).view());
}

Verdict trailingDataVerdict() {
  // Light cyan, unlike the light red of other format errors, so that an
  // answer spoilt only by trailing output stands out on the console.
  return detail::verdict::makeVerdict(verdictWrongFormat, palette::lightCyan,
                                      detail::verdict::wrongFormatText,
                                      detail::verdict::trailingDataMessage);
}

Verdict verdictFor(ResultCode code, std::string_view comment) {
  switch (code) {
    case verdictOk:
      return detail::verdict::makeVerdict(code, palette::lightGreen, detail::verdict::okText,
                                          comment);
    case verdictWrongAnswer:
      return detail::verdict::makeVerdict(code, palette::lightRed, detail::verdict::wrongAnswerText,
                                          comment);
    case verdictWrongFormat:
      return detail::verdict::makeVerdict(code, palette::lightRed, detail::verdict::wrongFormatText,
                                          comment);
    case 3:
    case 4:
      return checkFailure(detail::verdict::invalidCodeMessage);
    case verdictCheckFailed:
      return checkFailure(comment);
    default:
      return detail::verdict::partialVerdict(code, comment);
  }
}

}  // namespace checking
