// The CMS comparator protocol (task type Batch with a checker): the score on
// standard output, the outcome and the message on standard error; a non-zero
// exit status only for a failure of the check.
#include <array>

#include "checking/command_line.h"
#include "checking/cp866.h"
#include "checking/message_output.h"
#include "checking/protocol.h"

namespace checking {
namespace {

using checking_text::cp866Unmappable;
using checking_text::decodeUtf8;
using checking_text::Utf8Step;

// CMS names the jury's answer before the contestant's output.
constexpr CommandLineLayout layout{
    .usage = " <input file> <correct output> <contestant output>", .output = 3, .answer = 2};

constexpr std::uint8_t exitJudged = 0;
constexpr std::uint8_t exitCheckFailed = 5;

constexpr std::string_view fullScore = "1.0";
constexpr std::string_view noScore = "0.0";
constexpr std::string_view successOutcome = "translate:success";
constexpr std::string_view wrongOutcome = "translate:wrong";
constexpr std::string_view standardOutputName = "stdout";
// Current CMS shows these lines to the contest's administrators; older ones
// read only the first line, so this one costs nothing there.
constexpr std::string_view adminPrefix = "ADMIN_MESSAGE: ";
static_assert(adminPrefix.size() <= PrefixedLine::prefixCapacity);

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

Reported reportFailure(const Verdict& verdict) {
  static_cast<void>(writeLine(StandardStream::error, "", CmsText(verdict).view()));
  return {exitCheckFailed, true};
}

}  // namespace

CheckedFiles protocol::readCommandLine() { return readCheckedFiles(layout); }

Reported protocol::report(const Verdict& verdict) {
  if (verdict.checkFailed()) return reportFailure(verdict);
  // The score is the verdict: one that cannot be written is no verdict.
  if (!writeLine(StandardStream::output, "", verdict.accepted() ? fullScore : noScore)) {
    return reportFailure(resultNotWrittenVerdict(standardOutputName));
  }
  static_cast<void>(
      writeLine(StandardStream::error, "", verdict.accepted() ? successOutcome : wrongOutcome));
  static_cast<void>(writeLine(StandardStream::error, adminPrefix, CmsText(verdict).view()));
  return {exitJudged, false};
}

}  // namespace checking
