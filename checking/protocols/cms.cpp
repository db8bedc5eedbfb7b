// The CMS comparator protocol (task type Batch with a checker): the score on
// standard output, the outcome and the message on standard error; a non-zero
// exit status only for a failure of the check.
#include <algorithm>
#include <array>

#include "checking/command_line.h"
#include "checking/cp866.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"

namespace checking {
namespace detail::cms {

using text::cp866Unmappable;
using text::decodeUtf8;
using text::Utf8Step;

// CMS names the jury's answer before the contestant's output.
constexpr CommandLineLayout layout{
    .usage = " <input file> <correct output> <contestant output>", .output = 3, .answer = 2};

constexpr std::uint8_t exitJudged = 0;
constexpr std::uint8_t exitCheckFailed = 5;

constexpr std::string_view standardOutputName = "stdout";
// The outcome's line, then the prefix of the message's line, so that both
// lines go out in one write. Current CMS shows the second line to the
// contest's administrators; older ones read only the first, so it costs
// nothing there.
constexpr std::string_view successLines = "translate:success\nADMIN_MESSAGE: ";
constexpr std::string_view partialLines = "translate:partial\nADMIN_MESSAGE: ";
constexpr std::string_view wrongLines = "translate:wrong\nADMIN_MESSAGE: ";
static_assert(std::max({successLines.size(), partialLines.size(), wrongLines.size()}) <=
              PrefixedLine::prefixCapacity);

// CMS refuses a checker's message holding any of these characters and then
// counts the evaluation as a failure of its own.
bool refusedByCms(char32_t c) {
  return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
}

// The message line with every character CMS refuses shown as '?'.
class CmsText {
 public:
  explicit CmsText(const Verdict& verdict) {
    const MessageLine line(verdict);
    std::string_view rest = line.view();
    while (!rest.empty()) {
      const Utf8Step step = decodeUtf8(rest);
      if (refusedByCms(step.codePoint)) {
        bytes_[size_++] = cp866Unmappable;
      } else {
        for (std::size_t i = 0; i < step.length; ++i) bytes_[size_++] = rest[i];
      }
      rest.remove_prefix(step.length);
    }
  }
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, MessageLine::capacity> bytes_{};
  std::size_t size_ = 0;
};

// The setter's score, or a whole one for an accepted answer and none for any
// other verdict: partial credit has no fraction to give.
ScoreText scoreOf(const Verdict& verdict) {
  if (verdict.score.kind == ScoreKind::fraction) return ScoreText(verdict.score.value);
  return ScoreText(verdict.accepted() ? 1 : 0);
}

std::string_view outcomeLinesOf(const Verdict& verdict) {
  if (verdict.accepted() || verdict.score.full()) return successLines;
  if (verdict.score.kind == ScoreKind::fraction && verdict.score.value > 0) return partialLines;
  return wrongLines;
}

std::uint8_t reportFailure(const Verdict& verdict) {
  static_cast<void>(writeLine(StandardStream::error, "", CmsText(verdict).view()));
  return exitCheckFailed;
}

const ExitBeforeStartupGuard exitBeforeStartupGuard;

}  // namespace detail::cms

CheckedFiles protocol::readCommandLine() {
  // The score is standard output's first line: a setter's own text is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  return readCheckedFiles(detail::cms::layout);
}

std::uint8_t protocol::report(const Verdict& decided) {
  const Verdict verdict = withoutAbsoluteScore(decided);
  if (verdict.checkFailed()) return detail::cms::reportFailure(verdict);
  // The score is the verdict: one that cannot be written is no verdict.
  if (!writeLine(StandardStream::output, "", detail::cms::scoreOf(verdict).view())) {
    return detail::cms::reportFailure(resultNotWrittenVerdict(detail::cms::standardOutputName));
  }
  static_cast<void>(writeLine(StandardStream::error, detail::cms::outcomeLinesOf(verdict),
                              detail::cms::CmsText(verdict).view()));
  return detail::cms::exitJudged;
}

}  // namespace checking
