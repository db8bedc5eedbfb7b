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
  static constexpr std::size_t capacity = 4096;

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
      ++position_.line;
      position_.column = 1;
    } else {
      ++position_.column;
    }
  }

  // The bytes buffered from front() on, and taking `count` of them that hold
  // no line feed: a reader's scan over a token in place.
  std::span<const std::uint8_t> buffered() const {
    return std::span(buffer_).subspan(next_, filled_ - next_);
  }
  void takeWithinLine(std::size_t count) {
    next_ += count;
    position_.column += count;
  }

  // Where the next byte stands. A line feed starts a line; every other byte,
  // a carriage return and a byte 26 among them, takes a column.
  const TextPosition& position() const { return position_; }

 private:
  static constexpr std::intptr_t noFile = -1;
  static constexpr TextPosition start{1, 1};

  Next refill();

  std::array<std::uint8_t, capacity> buffer_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::intptr_t file_ = noFile;
  bool ended_ = false;
  PartnerWriter* writer_ = nullptr;
  TextPosition position_ = start;
};

}  // namespace detail
}  // namespace checking
