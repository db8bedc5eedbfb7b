// Writing message lines where the judging systems read them: standard
// output, standard error or a file, each line ended by LF and written whole.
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

// The line as the whole of a file, written as writeGuardedFile writes.
[[nodiscard]] bool writeLineFile(const char* path, std::string_view line);

}  // namespace checking
