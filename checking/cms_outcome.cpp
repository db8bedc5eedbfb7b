#include "checking/cms_outcome.h"

#include <algorithm>
#include <array>

#include "checking/cp866.h"
#include "checking/message_output.h"

namespace checking {
namespace detail::cms_outcome {

using text::cp866Unmappable;
using text::decodeUtf8;
using text::Utf8Step;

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

}  // namespace detail::cms_outcome

std::uint8_t detail::reportCmsVerdict(const Verdict& decided) {
  const Verdict verdict = withoutAbsoluteScore(decided);
  if (verdict.checkFailed()) return cms_outcome::reportFailure(verdict);
  // The score is the verdict: one that cannot be written is no verdict.
  if (!writeLine(StandardStream::output, "", cms_outcome::scoreOf(verdict).view())) {
    return cms_outcome::reportFailure(resultNotWrittenVerdict(cms_outcome::standardOutputName));
  }
  static_cast<void>(writeLine(StandardStream::error, cms_outcome::outcomeLinesOf(verdict),
                              cms_outcome::CmsText(verdict).view()));
  return cms_outcome::exitJudged;
}

}  // namespace checking
