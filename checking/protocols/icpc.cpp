// The ICPC problem-package protocol (Kattis problemtools, DOMjudge): the
// contestant's output on standard input, the verdict in the exit status, the
// message in the feedback directory.
#include <array>
#include <cstring>

#include "checking/check_files.h"
#include "checking/protocol.h"
#include "checking/protocols/message_output.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr std::string_view usageParameters = " <input file> <answer file> <feedback dir>";

constexpr std::uint8_t exitAccepted = 42;
constexpr std::uint8_t exitRejected = 43;
constexpr std::uint8_t exitJudgeError = 5;

enum Parameter { inputParameter = 1, answerParameter, feedbackParameter };

constexpr std::string_view messageFileName = "judgemessage.txt";
constexpr std::string_view errorFileName = "judgeerror.txt";

// A path in the feedback directory; empty when there is none yet (the
// command line was wrong) or it would be too long to name a file.
class FeedbackPath {
 public:
  FeedbackPath(const char* directory, std::string_view file) {
    const std::string_view folder(directory);
    const bool slash = !folder.empty() && folder.back() == '/';
    const std::size_t length = folder.size() + (slash ? 0 : 1) + file.size();
    if (folder.empty() || length >= bytes_.size()) return;
    std::memcpy(bytes_.data(), folder.data(), folder.size());
    std::size_t at = folder.size();
    if (!slash) bytes_[at++] = '/';
    std::memcpy(bytes_.data() + at, file.data(), file.size());
  }
  const char* path() const { return bytes_.data(); }
  bool empty() const { return bytes_[0] == '\0'; }

 private:
  static constexpr std::size_t pathCapacity = 4096;
  std::array<char, pathCapacity> bytes_{};
};

const char* feedbackDirectory = "";

Reported reportFailure(const Verdict& verdict) {
  const MessageLine line(verdict);
  const FeedbackPath messageFile(feedbackDirectory, messageFileName);
  if (!messageFile.empty()) emptyStaleFile(messageFile.path());
  const FeedbackPath errorFile(feedbackDirectory, errorFileName);
  // Both are where a judge may look; neither can change the outcome.
  if (!errorFile.empty()) static_cast<void>(writeLineFile(errorFile.path(), line.view()));
  static_cast<void>(writeLine(platform::StandardStream::error, "", line.view()));
  return {exitJudgeError, true};
}

}  // namespace

CheckedFiles protocol::readCommandLine() {
  if (platform::parameterCount() != feedbackParameter) failWithUsage(usageParameters);
  feedbackDirectory = platform::parameter(feedbackParameter);
  return {platform::parameter(inputParameter), "", platform::parameter(answerParameter), true};
}

Reported protocol::report(const Verdict& verdict) {
  if (verdict.checkFailed()) return reportFailure(verdict);
  const FeedbackPath messageFile(feedbackDirectory, messageFileName);
  if (!messageFile.empty() && writeLineFile(messageFile.path(), MessageLine(verdict).view())) {
    return {verdict.accepted() ? exitAccepted : exitRejected, false};
  }
  // A verdict whose message cannot be left must not pass for one.
  BoundedText place;
  place.appendSystemName(messageFile.empty() ? feedbackDirectory : messageFile.path());
  return reportFailure(resultNotWritten(place.view()));
}

}  // namespace checking
