#include "checking/named_parameters.h"

#include "checking/bounded_text.h"
#include "checking/command_line.h"
#include "checking/exact_syntax.h"
#include "checking/phrase.h"
#include "checking/protocol.h"

namespace checking {
namespace detail::named_parameters {

constexpr auto notNamedMessage =
    phrase("Параметр не вида имя=значение: ", "A parameter is not of the form name=value: ");
constexpr auto givenTwiceMessage =
    phrase("Параметр задан дважды: ", "A parameter is given twice: ");
constexpr auto parameterWord = phrase("Параметр ", "The parameter ");
constexpr auto notIntegerWords = phrase(" не целое число в ", " is not an integer in ");

constexpr char separator = '=';

// The name of a parameter, "" when it has none (no '=', or one first).
std::string_view nameOf(std::string_view parameter) {
  const std::size_t at = parameter.find(separator);
  return at == std::string_view::npos ? std::string_view() : parameter.substr(0, at);
}

[[noreturn]] void failOver(std::string_view message, const char* parameter) {
  BoundedText text(message);
  text.appendSystemName(parameter);
  finishWithVerdict(checkFailure(text.view(), VerdictReason::usageError));
}

}  // namespace detail::named_parameters

std::optional<std::string_view> namedParameter(std::string_view name) {
  for (int index = 0; index < flagCount(); ++index) {
    const std::string_view parameter = flag(index);
    if (!name.empty() && detail::named_parameters::nameOf(parameter) == name)
      return parameter.substr(name.size() + 1);
  }
  return std::nullopt;
}

std::int64_t namedInteger(std::string_view name, std::int64_t least, std::int64_t most,
                          std::int64_t absent) {
  const std::optional<std::string_view> value = namedParameter(name);
  if (!value) return absent;
  const std::optional<std::int64_t> integer = detail::exactInt64(*value);
  if (integer && *integer >= least && *integer <= most) return *integer;
  BoundedText text(detail::named_parameters::parameterWord);
  text.append(name).append(detail::named_parameters::notIntegerWords).append('[');
  text.appendDecimal(least).append(", ").appendDecimal(most).append("]: ");
  // A suffix of its parameter, so it ends where that does.
  text.appendSystemName(value->data());
  finishWithVerdict(checkFailure(text.view(), VerdictReason::usageError));
}

void requireNamedParameters() {
  for (int index = 0; index < flagCount(); ++index) {
    const std::string_view name = detail::named_parameters::nameOf(flag(index));
    if (name.empty())
      detail::named_parameters::failOver(detail::named_parameters::notNamedMessage, flag(index));
    for (int earlier = 0; earlier < index; ++earlier) {
      if (detail::named_parameters::nameOf(flag(earlier)) == name)
        detail::named_parameters::failOver(detail::named_parameters::givenTwiceMessage,
                                           flag(index));
    }
  }
}

}  // namespace checking
