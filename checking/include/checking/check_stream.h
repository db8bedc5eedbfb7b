// One checked file, read byte by byte through a one-character cursor, that
// knows who is to blame for a problem found in it: the contestant for their
// output, the checker's own environment for the test input and jury's answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/result_code.h"

namespace checking {

// Whose fault a bad content is: the contestant's in the output, the jury's
// (a failure of the check) in the input and the answer, and the test's own
// (an invalid test) in an input under validation. A read error is always a
// failure of the check. A checked file's stream takes one of the first
// three; an input under validation is read by a StrictStream.
enum StreamRole : std::uint8_t {
  roleInput = 0,
  roleOutput = 1,
  roleAnswer = 2,
  roleValidatedInput = 3
};

// Held by a stream's cursor once the stream is at its end. A byte 26 in a file
// ends its readable content too: text files of the judging systems this
// library serves may carry it as an end-of-file mark.
inline constexpr std::uint8_t endMarker = 26;

class CheckStream {
 public:
  // The stream reads through `buffer`, which it neither owns nor resizes:
  // memory stays the same whatever the size of the file. A pipe that fills
  // `buffer` at one read is asked to hold as much as a larger `pipeBuffer`,
  // and, when it may, is read through that from its next read on: a long
  // output then costs fewer reads, and an ordinary one nothing more.
  constexpr explicit CheckStream(std::span<std::uint8_t> buffer,
                                 std::span<std::uint8_t> pipeBuffer = {})
      : buffer_(buffer), ordinaryBuffer_(buffer), pipeBuffer_(pipeBuffer) {}

  // Opens the file by its name's own bytes. A missing output ends the check
  // as a format error; a missing input or answer is an empty stream, found
  // out only when a number is expected from it. A file that is there but
  // cannot be opened fails the check, whatever the role.
  void open(const char* path, StreamRole role);
  // The same for the process's standard input, read once, as a stream, like
  // any file; it counts as refused when the process was started without it.
  void openStandardInput(StreamRole role);
  void close();

  // Ends the check. In the output the caller's code stands; in the input or
  // answer it is always a failure of the check, with the file's name.
  [[noreturn]] void streamError(ResultCode code, TextArgument message) const;

  bool atEnd() const { return cursor_ == endMarker; }

  // The cursor. At the end this is an error: every consumer tests atEnd first.
  std::uint8_t current() const {
    if (atEnd()) readPastEnd();
    return cursor_;
  }

  // Returns the cursor and moves it to the next byte.
  std::uint8_t advance() {
    const std::uint8_t consumed = current();
    if (opened_) lookAhead();
    return consumed;
  }

  // Skips the blanks under the cursor; whether nothing else is left.
  bool atEndAfterBlanks();

  const BoundedText& name() const { return name_; }
  StreamRole role() const { return role_; }
  bool opened() const { return opened_; }

  // The library's own reading loops (runs skipped, tokens and numbers read
  // in place), which work on the buffer directly; defined inside the
  // library, where a checker cannot reach them.
  class Reader;

 private:
  // The platform's handle of the open file (a descriptor, a HANDLE's value),
  // as a plain integer, so that this header needs no platform header.
  static constexpr std::intptr_t noFile = -1;

  void setAtEnd(bool atEnd) { cursor_ = atEnd ? endMarker : ' '; }

  // Moves the next byte of the file into the cursor. A byte 26 read from the
  // file is the end marker itself, so it ends the stream as it stands.
  void lookAhead() {
    if (next_ == filled_ && !refill()) {
      setAtEnd(true);
      return;
    }
    cursor_ = buffer_[next_++];
  }

  // Takes a file that is open (`file`), or missing (noFile), under its name.
  void attach(const BoundedText& name, std::intptr_t file, StreamRole role);
  bool refill();
  void widenForPipe();
  [[noreturn]] void readPastEnd() const;

  BoundedText name_;
  StreamRole role_ = roleInput;
  std::uint8_t cursor_ = endMarker;
  std::intptr_t file_ = noFile;
  bool opened_ = false;
  std::span<std::uint8_t> buffer_;  // what reads fill: one of the two below
  std::span<std::uint8_t> ordinaryBuffer_;
  std::span<std::uint8_t> pipeBuffer_;
  bool pipeBufferUntried_ = false;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

// The three checked files of the check, opened by startup and alive to the
// end of the process.
extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

}  // namespace checking
