// One checked file, read byte by byte through a one-character cursor, that
// knows who is to blame for a problem found in it: the contestant for their
// output, the checker's own environment for the test input and jury's answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/char_set.h"
#include "checking/verdict.h"
#include "platform/files.h"

namespace checking {

enum StreamRole : std::uint8_t { roleInput = 0, roleOutput = 1, roleAnswer = 2 };

class CheckStream {
 public:
  // The stream reads through `buffer`, which it neither owns nor resizes:
  // memory stays the same whatever the size of the file.
  constexpr explicit CheckStream(std::span<std::uint8_t> buffer) : buffer_(buffer) {}

  // Opens the file by its name's own bytes. A missing output ends the check
  // as a format error; a missing input or answer is an empty stream, found
  // out only when a number is expected from it.
  void open(const char* path, StreamRole role);
  void close();

  // Ends the check. In the output the caller's code stands; in the input or
  // answer it is always a failure of the check, with the file's name.
  [[noreturn]] void streamError(ResultCode code, std::string_view message) const;

  void setAtEnd(bool atEnd) { cursor_ = atEnd ? endMarker : ' '; }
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

  void skipChars(const CharSet& set) {
    while (!atEnd() && set.contains(cursor_)) lookAhead();
  }

  bool atEndAfterBlanks() {
    skipChars(blanks);
    return atEnd();
  }

  // Skips the skip set, then collects characters up to the end or a member of
  // the stop set, which stays under the cursor. A 256th character ends the
  // check.
  BoundedText readToken(const CharSet& skip, const CharSet& stop);

  // The next blank-separated integer; a missing or malformed one ends the check.
  std::int32_t readInt32();
  std::int16_t readInt16();

  const BoundedText& name() const { return name_; }
  StreamRole role() const { return role_; }
  bool opened() const { return opened_; }
  std::int64_t fileSize() const { return fileSize_; }

 private:
  // Moves the next byte of the file into the cursor. A byte 26 read from the
  // file is the end marker itself, so it ends the stream as it stands.
  void lookAhead() {
    if (next_ == filled_ && !refill()) {
      setAtEnd(true);
      return;
    }
    cursor_ = buffer_[next_++];
  }

  bool refill();
  std::int64_t fileSizeOf(const char* path) const;
  [[noreturn]] void readPastEnd() const;

  BoundedText name_;
  StreamRole role_ = roleInput;
  std::uint8_t cursor_ = endMarker;
  platform::FileHandle file_ = platform::noFile;
  bool opened_ = false;
  // Wider than the 32 bits a size once had: a contestant's output may pass 2 GiB.
  std::int64_t fileSize_ = 0;
  std::span<std::uint8_t> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace checking
