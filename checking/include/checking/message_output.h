// Writing message lines where the judging systems read them: standard
// output, standard error or a file, each written whole and, but by
// writeText, ended by LF.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "checking/message_line.h"

namespace checking {

enum class StandardStream { output, error };

// A message line with the judging system's prefix before it and LF after it.
class PrefixedLine {
 public:
  static constexpr std::size_t prefixCapacity = 64;

  PrefixedLine(std::string_view prefix, std::string_view line);
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  static constexpr std::size_t lineCapacity = MessageLine::capacity;
  std::array<char, prefixCapacity + lineCapacity + 1> bytes_{};
  std::size_t size_ = 0;
};

// False when the stream took less than the whole line, or was closed when
// the process started.
[[nodiscard]] bool writeLine(StandardStream stream, std::string_view prefix, std::string_view line);

// The text as it is, with no LF after it, for a judging system that keeps
// the whole of a stream as the message; false as for writeLine.
[[nodiscard]] bool writeText(StandardStream stream, std::string_view text);

// The line as the whole of a file, written as writeGuardedFile writes.
[[nodiscard]] bool writeLineFile(const char* path, std::string_view line);

}  // namespace checking
