// The real-number syntax of checked files and its reader.
#include "checking/reals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "checking/bounded_text.h"
#include "checking/phrase.h"
#include "checking/reading_failures.h"
#include "checking/stream_reader.h"
#include "checking/verdict_cause.h"

namespace checking {
namespace detail::reals {

constexpr auto realExpected = phrase("ожидалось вещественное число", "expected a real number");
constexpr auto badToleranceMessage = phrase("Допуск сравнения отрицателен или не число",
                                            "The comparison tolerance is negative or not a number");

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

// Far past any exponent a double can reach, so that the sum of the token's
// exponent and its digits' place never overflows.
constexpr long long exponentCeiling = 1'000'000;

// The decimal exponent of the leading digit that is not zero, in a token
// whose mantissa has one: negative exactly when the magnitude is below 1.
long long leadingExponent(std::string_view token) {
  const std::size_t mantissaEnd = std::min(token.find_first_of("eE"), token.size());
  const std::string_view mantissa = token.substr(0, mantissaEnd);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t leading = mantissa.find_first_of("123456789");
  long long place = leading < point ? static_cast<long long>(point - leading) - 1
                                    : -static_cast<long long>(leading - point);
  if (mantissaEnd == token.size()) return place;
  std::string_view exponent = token.substr(mantissaEnd + 1);
  const bool negative = exponent.front() == '-';
  if (exponent.front() == '+' || negative) exponent.remove_prefix(1);
  long long magnitude = 0;
  for (const char digit : exponent) {
    magnitude = std::min(exponentCeiling, magnitude * 10 + (digit - '0'));
  }
  return place + (negative ? -magnitude : magnitude);
}

// The value of a whole token, or nothing when it is not a real number or past
// the largest double. A value that rounds to zero is a zero of the token's
// sign, as correct rounding gives it.
std::optional<double> parseReal(std::string_view token) {
  if (!isDecimalReal(token)) return std::nullopt;
  if (token.front() == '+') token.remove_prefix(1);
  double value = 0;
  const std::from_chars_result result =
      std::from_chars(token.data(), token.data() + token.size(), value);
  if (result.ptr != token.data() + token.size()) return std::nullopt;
  // Out of range is said both of an overflow and of a value that rounds to
  // zero from a mantissa that is not zero; only the overflow is refused.
  if (result.ec == std::errc::result_out_of_range && leadingExponent(token) < 0) {
    return token.front() == '-' ? -0.0 : 0.0;
  }
  if (result.ec != std::errc{}) return std::nullopt;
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
