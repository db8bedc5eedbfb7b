#include "checking/exact_syntax.h"

namespace checking {
namespace detail::exact_syntax {

constexpr char minus = '-';
constexpr char point = '.';
constexpr std::uint64_t decimalBase = 10;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) {
  for (const char c : text) {
    if (!isDigit(c)) return false;
  }
  return !text.empty();
}

// Digits without a leading zero, unless the whole is one zero.
bool wholeDigits(std::string_view digits) {
  return allDigits(digits) && (digits[0] != '0' || digits.size() == 1);
}

std::string_view withoutTrailingZeros(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  return digits;
}

// Of two magnitudes: by the whole part's length (neither has a leading
// zero), then digit by digit, the fraction's trailing zeros aside.
int compareMagnitudes(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.whole.size() != b.whole.size()) return a.whole.size() < b.whole.size() ? -1 : 1;
  if (const int whole = a.whole.compare(b.whole); whole != 0) return whole < 0 ? -1 : 1;
  const int fraction = withoutTrailingZeros(a.fraction).compare(withoutTrailingZeros(b.fraction));
  return fraction == 0 ? 0 : (fraction < 0 ? -1 : 1);
}

}  // namespace detail::exact_syntax

std::optional<std::int64_t> detail::exactInt64(std::string_view text) {
  const bool negative = !text.empty() && text[0] == detail::exact_syntax::minus;
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > detail::mostInt64Digits) return {};
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return {};
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(c) - '0');
    if (digit >= detail::exact_syntax::decimalBase) return {};
    magnitude = magnitude * detail::exact_syntax::decimalBase + digit;
  }
  if (magnitude > detail::mostInt64Magnitude + (negative ? 1 : 0)) return {};
  // Negated in unsigned arithmetic, where the least int64_t's magnitude fits.
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

std::optional<detail::ExactDecimal> detail::exactDecimal(std::string_view text) {
  ExactDecimal decimal;
  decimal.negative = !text.empty() && text[0] == detail::exact_syntax::minus;
  std::string_view rest = text.substr(decimal.negative ? 1 : 0);
  const std::size_t pointAt = rest.find(detail::exact_syntax::point);
  decimal.whole = rest.substr(0, pointAt);
  if (pointAt != std::string_view::npos) {
    decimal.fraction = rest.substr(pointAt + 1);
    if (!detail::exact_syntax::allDigits(decimal.fraction)) return {};
  }
  if (!detail::exact_syntax::wholeDigits(decimal.whole)) return {};
  const bool zero =
      decimal.whole == "0" && detail::exact_syntax::withoutTrailingZeros(decimal.fraction).empty();
  if (decimal.negative && zero) return {};
  return decimal;
}

int detail::ExactDecimal::compare(const ExactDecimal& other) const {
  if (negative != other.negative) return negative ? -1 : 1;
  const int magnitudes = detail::exact_syntax::compareMagnitudes(*this, other);
  return negative ? -magnitudes : magnitudes;
}

}  // namespace checking
