#include "checking/command_line.h"

#include "checking/bounded_text.h"
#include "checking/phrase.h"
#include "platform/process.h"

namespace checking {
namespace detail::command_line {

constexpr auto usageIntroduction =
    phrase("Тестирующая программа должна вызываться со следующими параметрами:",
           "The checker must be called with these parameters:");
constexpr auto flagsRefused =
    phrase(" (флаги проверки не принимаются)", " (check flags are not accepted)");

bool flagsAccepted = false;
int firstFlag = 0;
int flagsGiven = 0;

// The program's name as the judge's tools print it: the path up to the last
// backslash is dropped, and a path without one is kept whole.
std::string_view programName(std::string_view path) {
  const std::size_t lastBackslash = path.rfind('\\');
  return lastBackslash == std::string_view::npos ? path : path.substr(lastBackslash + 1);
}

// Flags are told apart from a command line that is simply too long only for
// a layout that has them; a checker that takes none learns why it failed.
void checkCount(const CommandLineLayout& layout) {
  const int count = parameterCount();
  if (count < layout.least) failWithUsage(layout.usage);
  if (count <= layout.most) return;
  if (!layout.flagsFollow) failWithUsage(layout.usage);
  if (!flagsAccepted) failWithUsage(BoundedText(layout.usage).append(flagsRefused).view());
  firstFlag = layout.most + 1;
  flagsGiven = count - layout.most;
}

}  // namespace detail::command_line

int parameterCount() { return detail::platform::parameterCount(); }

const char* parameter(int index) { return detail::platform::parameter(index); }

void failWithUsage(TextArgument parameters) {
  BoundedText program;
  program.appendSystemName(parameter(0));
  BoundedText usage(detail::command_line::usageIntroduction);
  usage.append(systemLineBreak)
      .append(detail::command_line::programName(program.view()))
      .append(parameters);
  Verdict verdict = checkFailure(usage.view(), VerdictReason::usageError);
  verdict.lineBreakAt = std::string_view(detail::command_line::usageIntroduction).size();
  finishWithVerdict(verdict);
}

CheckedFiles readCheckedFiles(const CommandLineLayout& layout) {
  detail::command_line::checkCount(layout);
  const bool onStandardInput = layout.output == outputOnStandardInput;
  return {parameter(layout.input), onStandardInput ? "" : parameter(layout.output),
          parameter(layout.answer), onStandardInput};
}

void acceptFlags() { detail::command_line::flagsAccepted = true; }

int flagCount() { return detail::command_line::flagsGiven; }

const char* flag(int index) {
  return index >= 0 && index < detail::command_line::flagsGiven
             ? parameter(detail::command_line::firstFlag + index)
             : "";
}

}  // namespace checking
