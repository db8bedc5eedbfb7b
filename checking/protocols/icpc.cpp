// The ICPC problem-package protocol (Kattis problemtools, DOMjudge): the
// contestant's output on standard input, the verdict in the exit status, the
// message in the feedback directory.
#include <array>
#include <cstring>

#include "checking/command_line.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/standard_channels.h"
#include "checking/unverdicted_end.h"
#include "checking/written_file.h"

namespace checking {
namespace detail::icpc {

constexpr int feedbackParameter = 3;
// The package format passes the problem's validator flags after the
// feedback directory.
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

const ExitBeforeStartupGuard exitBeforeStartupGuard;

// The message goes where both DOMjudge and problemtools show it, once:
// DOMjudge joins judgeerror.txt and standard error, so standard error takes
// it only when the file could not.
std::uint8_t reportFailure(const Verdict& verdict) {
  const MessageLine line(verdict);
  // An earlier test's message left in a reused folder must not pass for
  // this run's verdict.
  const FeedbackPath messageFile(feedbackDirectory, messageFileName);
  if (messageFile.named()) emptyStaleFile(messageFile.path());
  const FeedbackPath errorFile(feedbackDirectory, errorFileName);
  const bool inFile = errorFile.named() && writeLineFile(errorFile.path(), line.view());
  if (!inFile) static_cast<void>(writeLine(StandardStream::error, "", line.view()));
  return exitJudgeError;
}

}  // namespace detail::icpc

// The folder is taken before the command line is judged, so that refused
// validator flags are reported in judgeerror.txt as every other failure is.
CheckedFiles protocol::readCommandLine() {
  // DOMjudge shows standard error beside judgeerror.txt: a setter's own text
  // is kept off it.
  chooseSetterChannels(SetterChannels::debugFile);
  detail::icpc::feedbackDirectory = parameter(detail::icpc::feedbackParameter);
  CheckedFiles files = readCheckedFiles(detail::icpc::layout);
  detail::icpc::verdictMessageFile =
      detail::icpc::FeedbackPath(detail::icpc::feedbackDirectory, detail::icpc::messageFileName);
  files.verdictFile = detail::icpc::verdictMessageFile.path();
  return files;
}

std::uint8_t protocol::report(const Verdict& verdict) {
  if (verdict.checkFailed()) return detail::icpc::reportFailure(verdict);
  const detail::icpc::FeedbackPath messageFile(detail::icpc::feedbackDirectory,
                                               detail::icpc::messageFileName);
  if (messageFile.named() && writeLineFile(messageFile.path(), MessageLine(verdict).view())) {
    return verdict.accepted() ? detail::icpc::exitAccepted : detail::icpc::exitRejected;
  }
  // A verdict whose message cannot be left must not pass for one.
  BoundedText place;
  place.appendSystemName(messageFile.named() ? messageFile.path()
                                             : detail::icpc::feedbackDirectory);
  return detail::icpc::reportFailure(resultNotWrittenVerdict(place.view()));
}

}  // namespace checking
