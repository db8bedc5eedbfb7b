// The check shown as a picture, for judges and problem setters: the same
// files and verdict as check, the verdict in the exit status, and an SVG
// drawing of the craters and of the contestant's answer instead of a report.
#include "checking/check_files.h"
#include "checking/cp866.h"
#include "checking/protocol.h"
#include "checking/protocols/message_output.h"
#include "craters/crater_picture.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr std::string_view usageParameters =
    " <input file> <output file> <answer file> <picture file>";
constexpr auto pictureErrorMessage = cp866("Невозможно создать файл с рисунком ");

enum Parameter { inputParameter = 1, outputParameter, answerParameter, pictureParameter };

// Known once the command line fits: "" until then.
const char* pictureName = "";

// No picture: the reason on standard error, where a person who ran the
// program reads it. An earlier picture would show another run's check: it is
// emptied, and an empty picture says that the check failed.
Reported reportFailure(const Verdict& failure) {
  if (pictureName[0] != '\0') emptyStaleFile(pictureName);
  static_cast<void>(writeLine(platform::StandardStream::error, "", MessageLine(failure).view()));
  return {static_cast<std::uint8_t>(failure.code), true};
}

}  // namespace

CheckedFiles protocol::readCommandLine() {
  pictureName = "";
  if (platform::parameterCount() != pictureParameter) failWithUsage(usageParameters);
  pictureName = platform::parameter(pictureParameter);
  return {platform::parameter(inputParameter), platform::parameter(outputParameter),
          platform::parameter(answerParameter), false};
}

Reported protocol::report(const Verdict& verdict) {
  // A failed check has nothing of the contestant's to show.
  if (verdict.checkFailed()) return reportFailure(verdict);
  // A picture path that names a checked file, by any name, would destroy a
  // test or an answer: it is a picture that cannot be written.
  if (!craters::writeCraterPicture(pictureName, verdict, guardedCheckedFiles())) {
    BoundedText failure(pictureErrorMessage);
    failure.appendSystemName(pictureName);
    return reportFailure(checkFailure(failure.view()));
  }
  return {static_cast<std::uint8_t>(verdict.code), false};
}

}  // namespace checking
