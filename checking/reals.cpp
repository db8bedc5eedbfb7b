// The real-number syntax of checked files and its reader.
#include "checking/reals.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "checking/bounded_text.h"
#include "checking/cp866.h"
#include "checking/reading_failures.h"
#include "checking/stream_reader.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail::reals {

constexpr auto realExpected = cp866("ожидалось вещественное число");
constexpr auto badToleranceMessage = cp866("Допуск сравнения отрицателен или не число");

// A tolerance below 0 would leave even equal values apart: the setter's
// mistake, never the contestant's.
[[noreturn]] void failBadTolerance() {
  finishFor({VerdictReason::setterMistake}, verdictCheckFailed, badToleranceMessage);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The token's syntax, tested here because from_chars alone would also take
// inf, nan and an exponent without digits (as the number before it), and
// refuses a leading "+".
bool isDecimalReal(std::string_view token) {
  std::size_t at = 0;
  const auto skipSign = [&] {
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
  };
  const auto skipDigits = [&] {
    const std::size_t start = at;
    while (at < token.size() && isDigit(token[at])) ++at;
    return at - start;
  };
  skipSign();
  std::size_t mantissaDigits = skipDigits();
  if (at < token.size() && token[at] == '.') {
    ++at;
    mantissaDigits += skipDigits();
  }
  if (mantissaDigits == 0) return false;
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    skipSign();
    if (skipDigits() == 0) return false;
  }
  return at == token.size();
}

// The value of a whole token, or nothing when it is not a real number or out
// of the double range.
std::optional<double> parseReal(std::string_view token) {
  if (!isDecimalReal(token)) return std::nullopt;
  if (token.front() == '+') token.remove_prefix(1);
  double value = 0;
  const std::from_chars_result result =
      std::from_chars(token.data(), token.data() + token.size(), value);
  // Out of range is said both of an overflow and of a value that rounds to
  // zero from a mantissa that is not zero.
  if (result.ec != std::errc{} || result.ptr != token.data() + token.size()) return std::nullopt;
  return value;
}

double realOf(const CheckStream& stream, std::string_view token) {
  const std::optional<double> value = parseReal(token);
  if (!value) refuseToken(stream, token, realExpected);
  return *value;
}

}  // namespace detail::reals

double readReal(CheckStream& stream) {
  detail::StreamReader::skipToToken(stream, detail::reals::realExpected);
  return detail::StreamReader::withToken(
      stream, [&stream](std::string_view token) { return detail::reals::realOf(stream, token); });
}

bool realsClose(double expected, double given, double absoluteTolerance, double relativeTolerance) {
  // Written so that NaN fails too: no tolerance of it is ever met.
  if (!(absoluteTolerance >= 0 && relativeTolerance >= 0)) detail::reals::failBadTolerance();
  const double difference = std::fabs(given - expected);
  return difference <= absoluteTolerance || difference <= relativeTolerance * std::fabs(expected);
}

}  // namespace checking
