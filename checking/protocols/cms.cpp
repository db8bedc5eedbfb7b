// The CMS comparator protocol (task type Batch with a checker): the score on
// standard output, the outcome and the message on standard error; a non-zero
// exit status only for a failure of the check.
#include <array>

#include "checking/cp866.h"
#include "checking/protocol.h"
#include "checking/protocols/message_output.h"
#include "platform/process.h"

namespace checking {
namespace detail {
namespace {

constexpr std::string_view usageParameters = " <input file> <correct output> <contestant output>";

enum Parameter { inputParameter = 1, answerParameter, outputParameter };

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
  static_cast<void>(writeLine(platform::StandardStream::error, "", CmsText(verdict).view()));
  return {exitCheckFailed, true};
}

}  // namespace
}  // namespace detail

CheckedFiles protocol::readCommandLine() {
  if (platform::parameterCount() != detail::outputParameter) failWithUsage(detail::usageParameters);
  return {platform::parameter(detail::inputParameter), platform::parameter(detail::outputParameter),
          platform::parameter(detail::answerParameter), false};
}

Reported protocol::report(const Verdict& verdict) {
  if (verdict.checkFailed()) return detail::reportFailure(verdict);
  // The score is the verdict: one that cannot be written is no verdict.
  if (!writeLine(platform::StandardStream::output, "",
                 verdict.accepted() ? detail::fullScore : detail::noScore)) {
    return detail::reportFailure(resultNotWritten(detail::standardOutputName));
  }
  static_cast<void>(writeLine(platform::StandardStream::error, "",
                              verdict.accepted() ? detail::successOutcome : detail::wrongOutcome));
  static_cast<void>(writeLine(platform::StandardStream::error, detail::adminPrefix,
                              detail::CmsText(verdict).view()));
  return {detail::exitJudged, false};
}

}  // namespace checking
