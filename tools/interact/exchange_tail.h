// The last lines of what the interactor and the contestant said to each
// other, in a ring of fixed size: a flood of megabytes costs no more memory
// than a short exchange.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace interact {

enum class Speaker { contestant, interactor };

class ExchangeTail {
 public:
  void append(Speaker speaker, std::string_view bytes);
  // At most `lines` of the last lines, each marked with its speaker; a line
  // begun in the ring's oldest bytes is left out.
  std::string lastLines(std::size_t lines) const;

 private:
  void put(char byte);
  void mark(Speaker speaker);

  static constexpr std::size_t capacity = 4096;
  std::array<char, capacity> ring_{};
  std::size_t written_ = 0;  // every byte put, of which the last `capacity` are kept
  bool lineOpen_ = false;
  Speaker speaker_ = Speaker::contestant;
};

}  // namespace interact
