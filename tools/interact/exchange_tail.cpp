#include "tools/interact/exchange_tail.h"

#include <algorithm>

namespace interact {

namespace {

constexpr std::string_view contestantMark = "contestant> ";
constexpr std::string_view interactorMark = "interactor> ";

// A byte that would move a terminal's cursor or colour, shown as a dot.
char shown(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7f ? '.' : byte;
}

}  // namespace

void ExchangeTail::put(char byte) {
  ring_[written_ % capacity] = byte;
  ++written_;
}

void ExchangeTail::mark(Speaker speaker) {
  if (lineOpen_) {
    put('\n');
  }
  for (const char byte : speaker == Speaker::contestant ? contestantMark : interactorMark) {
    put(byte);
  }
  lineOpen_ = true;
  speaker_ = speaker;
}

void ExchangeTail::append(Speaker speaker, std::string_view bytes) {
  for (const char byte : bytes) {
    if (!lineOpen_ || speaker_ != speaker) {
      mark(speaker);
    }
    if (byte == '\n') {
      put('\n');
      lineOpen_ = false;
    } else if (byte != '\r') {
      put(shown(byte));
    }
  }
}

std::string ExchangeTail::lastLines(std::size_t lines) const {
  const std::size_t kept = std::min(written_, capacity);
  std::string text;
  text.reserve(kept + 1);
  for (std::size_t at = written_ - kept; at < written_; ++at) {
    text.push_back(ring_[at % capacity]);
  }
  if (written_ > capacity) {
    text.erase(0, std::min(text.size(), text.find('\n') + 1));
  }
  if (!text.empty() && text.back() != '\n') {
    text.push_back('\n');
  }
  std::size_t start = text.size();
  for (std::size_t found = 0; found < lines && start > 0; ++found) {
    const std::size_t previousEnd = start >= 2 ? text.rfind('\n', start - 2) : std::string::npos;
    start = previousEnd == std::string::npos ? 0 : previousEnd + 1;
  }
  return text.substr(start);
}

}  // namespace interact
