// Writing a test: numbers and tokens into a fixed buffer, handed on whole
// buffers at a time to the writer's drain (standard output, for the test a
// generator writes). Numbers are formatted by std::to_chars, which gives the
// same bytes under every standard library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace checking {

class TestWriter {
 public:
  static constexpr std::size_t capacity = 1 << 16;
  // The most decimals writeReal writes.
  static constexpr int mostDecimals = 30;

  // Takes every byte handed to it, or ends the program: a drain returns only
  // when all of `bytes` is written.
  using Drain = void (*)(std::string_view bytes);

  explicit TestWriter(Drain drain) : drain_(drain) {}

  // Tokens and numbers are parted by one space from what came before them
  // on the same line; text is written as it stands.
  void writeToken(std::string_view token);
  void writeInt(std::int64_t value);
  // In fixed notation with `decimals` digits after the point (none and no
  // point for 0), rounded to nearest from the double's exact value; a value
  // that is not finite, or decimals outside [0, mostDecimals], fails.
  void writeReal(double value, int decimals);
  void writeText(std::string_view text);
  void writeLineEnd();

  // Hands everything buffered to the drain.
  void flush();

 private:
  void separate();
  void put(std::string_view bytes);
  // Room for `size` more bytes in the buffer, flushing it if need be.
  char* reserve(std::size_t size);

  std::array<char, capacity> buffer_{};
  std::size_t filled_ = 0;
  Drain drain_;
  bool lineStarted_ = false;
};

}  // namespace checking
