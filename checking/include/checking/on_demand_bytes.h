// The bytes of a stream that asks the system for more only when its reader
// needs a byte that is not buffered yet: a running program that sends a line
// and waits for the answer gets it, since nothing past what was asked for is
// waited on. The streams toward a running program and the strict streams
// read through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "checking/verdict.h"

namespace checking {

class PartnerWriter;

namespace detail {

class OnDemandBytes {
 public:
  // As much as a check stream takes a read: a pipe's read returns what is
  // there whatever room is left, so a partner is never waited on for more,
  // while a validated file costs one system call per 64 KiB.
  static constexpr std::size_t capacity = 64 * 1024;

  enum class Next : std::uint8_t { byte, end, readError };

  // Takes an open file (a descriptor, a HANDLE's value), or -1 for none,
  // which is an empty stream.
  void attach(std::intptr_t file);
  void close();
  bool opened() const { return file_ != noFile; }

  // The writer toward the same program, flushed before every read: the
  // program answers only what it was sent.
  void flushFirst(PartnerWriter* writer) { writer_ = writer; }

  // Whether a byte is there for front(), read from the system when none is
  // buffered. The end, once met, is never read again.
  Next next() { return next_ < filled_ ? Next::byte : refill(); }
  std::uint8_t front() const { return buffer_[next_]; }
  void take() {
    if (buffer_[next_++] == '\n') {
      ++line_;
      lineStart_ = passed_ + next_;
    }
  }

  // The bytes buffered from front() on, and taking `count` of them that hold
  // no line feed: a reader's scan over a token in place.
  std::span<const std::uint8_t> buffered() const {
    return {buffer_.data() + next_, filled_ - next_};
  }
  void takeWithinLine(std::size_t count) { next_ += count; }

  // Where the next byte stands. A line feed starts a line; every other byte,
  // a carriage return and a byte 26 among them, takes a column.
  TextPosition position() const { return {line_, passed_ + next_ - lineStart_ + 1}; }

 private:
  static constexpr std::intptr_t noFile = -1;

  Next refill();

  std::array<std::uint8_t, capacity> buffer_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::intptr_t file_ = noFile;
  bool ended_ = false;
  PartnerWriter* writer_ = nullptr;
  // The position, kept so that taking a byte within a line writes nothing
  // but next_: the line, and the stream's offset of its first byte, among
  // the passed_ bytes of earlier buffers and the next_ of this one.
  std::uint64_t line_ = 1;
  std::uint64_t lineStart_ = 0;
  std::uint64_t passed_ = 0;
};

}  // namespace detail
}  // namespace checking
