#include "checking/console_report.h"

#include <initializer_list>

#include "platform/console.h"

namespace checking {
namespace detail::console_report {

// Every text the report shows is one bounded text or a part of one.
static_assert(BoundedText::capacity <= platform::consoleTextCapacity);

constexpr unsigned failureToneHz = 100;
constexpr unsigned failureToneMs = 30;

// Writes `line` with the system's own line breaks, which start at the
// ascending positions `breaks` (cut short by the bound, perhaps), obeyed and
// every other byte shown: a CR or LF from a name or a token never moves the
// cursor.
void writeObeying(std::string_view line, std::initializer_list<std::size_t> breaks) {
  std::size_t shown = 0;
  for (const std::size_t at : breaks) {
    if (at >= line.size()) break;
    platform::writeConsole(line.substr(shown, at - shown));
    const std::string_view breakBytes = line.substr(at, systemLineBreak.size());
    platform::writeConsoleLineEnd(breakBytes);
    shown = at + breakBytes.size();
  }
  platform::writeConsole(line.substr(shown));
}

}  // namespace detail::console_report

void detail::showDescription(std::uint8_t colour, std::string_view text) {
  detail::platform::setConsoleColour(colour);
  detail::platform::writeConsole(text);
}

void detail::showOnConsole(const Verdict& verdict) {
  detail::showDescription(verdict.colour(), verdict.description.view());
  if (verdict.checkFailed())
    detail::platform::soundTone(detail::console_report::failureToneHz,
                                detail::console_report::failureToneMs);
  // One bounded text, as on the console of old: a comment of 252 characters
  // or more loses the closing blank and line end.
  const std::string_view framing = " ";
  BoundedText commentLine(framing);
  commentLine.append(verdict.comment.view()).append(framing).append(systemLineBreak);
  const std::size_t closingBreakAt = framing.size() + verdict.comment.size() + framing.size();
  detail::platform::setConsoleColour(palette::lightGrey);
  if (verdict.lineBreakAt < verdict.comment.size()) {
    detail::console_report::writeObeying(commentLine.view(),
                                         {framing.size() + verdict.lineBreakAt, closingBreakAt});
  } else {
    detail::console_report::writeObeying(commentLine.view(), {closingBreakAt});
  }
  detail::platform::endConsoleReport();
}

}  // namespace checking
