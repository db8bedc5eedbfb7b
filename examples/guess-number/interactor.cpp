// The interactor of the guess-number problem: the test's input is one line
// "n x q", the range 1..n, the hidden number x and the query limit q. The
// contestant is sent "n q", then asks "? y" and is answered "<", ">" or "="
// (x below, above or equal to y), at most q times, and ends with "! y".
#include <checking/checking.h>
#include <checking/interactor.h>

#include <cstdint>
#include <string_view>

namespace {

constexpr std::int64_t largestRange = 1000000000;
constexpr std::int64_t largestQueryLimit = 100;

constexpr auto badTestMessage =
    checking::cp866("Тест вне условия: нужно 1 <= x <= n <= 10^9, 1 <= q <= 100");
constexpr auto wrongGuessMessage = checking::cp866("Названо не загаданное число: ");
constexpr auto tooManyQueriesMessage = checking::cp866("Слишком много запросов: больше ");
constexpr auto outsideRangeMessage = checking::cp866("Запрос вне отрезка [1, n]: ");
constexpr auto unknownRequestMessage = checking::cp866("Ожидалось \"?\" или \"!\", а не ");
constexpr auto noGuessMessage =
    checking::cp866("Неожиданный конец файла, ожидалось \"?\" или \"!\"");
constexpr auto guessedMessage = checking::cp866("Угадано, запросов: ");

std::string_view comparison(std::int64_t hidden, std::int64_t asked) {
  if (hidden < asked) return "<";
  return hidden > asked ? ">" : "=";
}

}  // namespace

int main(int argc, char** argv) {
  checking::interactor::startup(argc, argv);
  const std::int64_t n = checking::readInt64(checking::inputStream);
  const std::int64_t hidden = checking::readInt64(checking::inputStream);
  const std::int64_t limit = checking::readInt64(checking::inputStream);
  checking::require(
      1 <= hidden && hidden <= n && n <= largestRange && 1 <= limit && limit <= largestQueryLimit,
      badTestMessage);

  checking::PartnerWriter& toContestant = checking::interactor::contestantWriter;
  checking::PartnerStream& fromContestant = checking::interactor::contestantStream;
  toContestant.writeInt(n);
  toContestant.writeInt(limit);
  toContestant.writeLineEnd();
  for (std::int64_t queries = 0;;) {
    const checking::BoundedText request = checking::readToken(fromContestant);
    if (request.view().empty())
      fromContestant.streamError(checking::verdictWrongFormat, noGuessMessage);
    if (request.view() != "?" && request.view() != "!") {
      fromContestant.streamError(
          checking::verdictWrongFormat,
          checking::BoundedText(unknownRequestMessage).append(request.view()).view());
    }
    if (request.view() == "?" && ++queries > limit) {
      checking::finishCheck(
          checking::verdictWrongAnswer,
          checking::BoundedText(tooManyQueriesMessage).appendDecimal(limit).view());
    }
    const std::int64_t asked = checking::readInt64(fromContestant);
    if (request.view() == "!") {
      if (asked != hidden) {
        checking::finishCheck(checking::verdictWrongAnswer,
                              checking::BoundedText(wrongGuessMessage).appendDecimal(asked).view());
      }
      checking::finishCheck(checking::verdictOk,
                            checking::BoundedText(guessedMessage).appendDecimal(queries).view());
    }
    if (asked < 1 || asked > n) {
      checking::finishCheck(checking::verdictWrongAnswer,
                            checking::BoundedText(outsideRangeMessage).appendDecimal(asked).view());
    }
    toContestant.writeToken(comparison(hidden, asked));
    toContestant.writeLineEnd();
  }
}
