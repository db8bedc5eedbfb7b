// The check shown as a picture, for judges and problem setters: the same
// files and verdict as check, the verdict in the exit status, and an SVG
// drawing of the craters and of the contestant's answer instead of a report.
#include "checking/check_files.h"
#include "checking/command_line.h"
#include "checking/cp866.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "craters/crater_picture.h"

namespace checking {
namespace {

constexpr int pictureParameter = 4;
constexpr CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> <picture file>",
    .least = pictureParameter,
    .most = pictureParameter};
constexpr auto pictureErrorMessage = cp866("Невозможно создать файл с рисунком ");

// No picture: the reason on standard error, where a person who ran the
// program reads it.
Reported reportFailure(const Verdict& failure) {
  static_cast<void>(writeLine(StandardStream::error, "", MessageLine(failure).view()));
  return {static_cast<std::uint8_t>(failure.code), true};
}

}  // namespace

CheckedFiles protocol::readCommandLine() { return readCheckedFiles(layout); }

Reported protocol::report(const Verdict& verdict) {
  // A failed check has nothing of the contestant's to show.
  if (verdict.checkFailed()) return reportFailure(verdict);
  // A picture path that names a checked file, by any name, would destroy a
  // test or an answer: it is a picture that cannot be written.
  const char* picture = parameter(pictureParameter);
  if (!craters::writeCraterPicture(picture, verdict, guardedCheckedFiles())) {
    BoundedText failure(pictureErrorMessage);
    failure.appendSystemName(picture);
    return reportFailure(checkFailure(failure.view()));
  }
  return {static_cast<std::uint8_t>(verdict.code), false};
}

}  // namespace checking
