// The check shown as a picture, for judges and problem setters: the same
// files and verdict as check, the verdict in the exit status, and an SVG
// drawing of the craters and of the contestant's answer instead of a report.
// The protocol of check-picture, which links checking::core: its one source
// includes this header once.
#pragma once

#include <cstdint>

#include "checking/command_line.h"
#include "checking/cp866.h"
#include "checking/message_output.h"
#include "checking/protocol.h"
#include "checking/written_file.h"
#include "craters/picture/crater_picture.h"

namespace craters::picture::detail::reporting {

inline constexpr int pictureParameter = 4;
inline constexpr checking::CommandLineLayout layout{
    .usage = " <input file> <output file> <answer file> <picture file>",
    .least = pictureParameter,
    .most = pictureParameter};
inline constexpr auto pictureErrorMessage = checking::cp866("Невозможно создать файл с рисунком ");

// Process-wide, as the checked files' buffers are: not on the stack. Not
// inline, since this header is included once: an inline object has a
// section of its own, which a Windows link puts into .data, zeros and all.
PictureBuffer pictureBuffer;

// Known once the command line fits: "" until then.
inline const char* pictureName = "";

// No picture: the reason on standard error, where a person who ran the
// program reads it. An earlier picture would show another run's check: it is
// emptied, and an empty picture says that the check failed.
inline std::uint8_t reportFailure(const checking::Verdict& failure) {
  if (pictureName[0] != '\0') checking::emptyStaleFile(pictureName);
  static_cast<void>(checking::writeLine(checking::StandardStream::error, "",
                                        checking::MessageLine(failure).view()));
  return static_cast<std::uint8_t>(failure.code);
}

}  // namespace craters::picture::detail::reporting

// The two operations of checking/protocol.h, defined here and not inline:
// the library's core calls them.
checking::CheckedFiles checking::protocol::readCommandLine() {
  namespace reporting = craters::picture::detail::reporting;
  reporting::pictureName = "";
  const CheckedFiles files = readCheckedFiles(reporting::layout);
  reporting::pictureName = parameter(reporting::pictureParameter);
  return files;
}

std::uint8_t checking::protocol::report(const Verdict& verdict) {
  namespace reporting = craters::picture::detail::reporting;
  // A failed check has nothing of the contestant's to show.
  if (verdict.checkFailed()) return reporting::reportFailure(verdict);
  // A picture path that names a checked file, by any name, would destroy a
  // test or an answer: it is a picture that cannot be written.
  if (!craters::writeCraterPicture(reporting::pictureName, verdict, reporting::pictureBuffer)) {
    BoundedText failure(reporting::pictureErrorMessage);
    failure.appendSystemName(reporting::pictureName);
    return reporting::reportFailure(checkFailure(failure.view(), VerdictReason::resultNotWritten));
  }
  return static_cast<std::uint8_t>(verdict.code);
}
