#include "checking/icpc_feedback.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "checking/command_line.h"
#include "checking/message_output.h"
#include "checking/written_file.h"

namespace checking {
namespace detail::icpc_feedback {

constexpr int feedbackParameter = 3;
// The package format passes the problem's validator flags after the
// feedback folder.
constexpr CommandLineLayout layout{.usage = " <input file> <answer file> <feedback dir>",
                                   .output = outputOnStandardInput,
                                   .answer = 2,
                                   .least = feedbackParameter,
                                   .most = feedbackParameter,
                                   .flagsFollow = true};

constexpr std::uint8_t exitAccepted = 42;
constexpr std::uint8_t exitRejected = 43;
constexpr std::uint8_t exitJudgeError = 5;

constexpr std::string_view messageFileName = "judgemessage.txt";
constexpr std::string_view errorFileName = "judgeerror.txt";
// A scored problem's score, as a fraction of the test's worth or on the
// problem's own scale. The judge reads either beside a rejection, or both
// together, as a judge error.
constexpr std::string_view fractionFileName = "score_multiplier.txt";
constexpr std::string_view absoluteFileName = "score.txt";

// A path in the feedback directory, or none: when there is no directory yet
// (the command line was wrong), or the path would be too long to name a file.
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
  bool named() const { return bytes_[0] != '\0'; }

 private:
  // Linux's PATH_MAX, with its closing NUL: no longer path can be opened.
  static constexpr std::size_t pathCapacity = 4096;
  std::array<char, pathCapacity> bytes_{};
};

const char* feedbackDirectory = "";
// judgemessage.txt in the folder, once the command line has named it.
FeedbackPath verdictMessageFile("", messageFileName);

// The score file a verdict is spoken in, or none.
std::string_view scoreFileNameOf(Score score) {
  switch (score.kind) {
    case ScoreKind::fraction:
      return fractionFileName;
    case ScoreKind::absolute:
      return absoluteFileName;
    case ScoreKind::none:
      break;
  }
  return {};
}

// An earlier test's score left in a reused folder must neither pass for this
// run's nor stand beside it: every score file but `kept` is emptied.
void emptyStaleScores(std::string_view kept) {
  for (const std::string_view name : {fractionFileName, absoluteFileName}) {
    const FeedbackPath file(feedbackDirectory, name);
    if (name != kept && file.named()) emptyStaleFile(file.path());
  }
}

// The message goes where both DOMjudge and problemtools show it, once:
// DOMjudge joins judgeerror.txt and standard error, so standard error takes
// it only when the file could not.
std::uint8_t reportFailure(const Verdict& verdict) {
  const MessageLine line(verdict);
  // An earlier test's message left in a reused folder must not pass for
  // this run's verdict.
  const FeedbackPath messageFile(feedbackDirectory, messageFileName);
  if (messageFile.named()) emptyStaleFile(messageFile.path());
  emptyStaleScores({});
  const FeedbackPath errorFile(feedbackDirectory, errorFileName);
  const bool inFile = errorFile.named() && writeLineFile(errorFile.path(), line.view());
  if (!inFile) static_cast<void>(writeLine(StandardStream::error, "", line.view()));
  return exitJudgeError;
}

bool writtenIn(const FeedbackPath& file, std::string_view line) {
  return file.named() && writeLineFile(file.path(), line);
}

// A verdict whose message or score cannot be left must not pass for one.
std::uint8_t reportNotWritten(const FeedbackPath& file) {
  BoundedText place;
  place.appendSystemName(file.named() ? file.path() : feedbackDirectory);
  return reportFailure(resultNotWrittenVerdict(place.view()));
}

}  // namespace detail::icpc_feedback

CheckedFiles detail::readIcpcCommandLine() {
  const char* directory = parameter(icpc_feedback::feedbackParameter);
  icpc_feedback::feedbackDirectory = directory;
  icpc_feedback::verdictMessageFile =
      icpc_feedback::FeedbackPath(directory, icpc_feedback::messageFileName);
  CheckedFiles files = readCheckedFiles(icpc_feedback::layout);
  files.verdictFile = icpc_feedback::verdictMessageFile.path();
  return files;
}

std::uint8_t detail::reportIcpcVerdict(const Verdict& verdict) {
  if (verdict.checkFailed()) return icpc_feedback::reportFailure(verdict);
  const std::string_view scoreFileName = icpc_feedback::scoreFileNameOf(verdict.score);
  icpc_feedback::emptyStaleScores(scoreFileName);
  const icpc_feedback::FeedbackPath messageFile(icpc_feedback::feedbackDirectory,
                                                icpc_feedback::messageFileName);
  if (!icpc_feedback::writtenIn(messageFile, MessageLine(verdict).view()))
    return icpc_feedback::reportNotWritten(messageFile);
  if (scoreFileName.empty()) {
    return verdict.accepted() ? icpc_feedback::exitAccepted : icpc_feedback::exitRejected;
  }
  // A score is given only with acceptance: the judge takes it from there.
  const icpc_feedback::FeedbackPath scoreFile(icpc_feedback::feedbackDirectory, scoreFileName);
  if (!icpc_feedback::writtenIn(scoreFile, ScoreText(verdict.score.value).view()))
    return icpc_feedback::reportNotWritten(scoreFile);
  return icpc_feedback::exitAccepted;
}

}  // namespace checking
