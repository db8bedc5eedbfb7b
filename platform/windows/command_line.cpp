#if defined(_WIN32)

#include "platform/windows/command_line.h"

namespace checking::detail::platform::windows_command_line {
namespace splitting {

constexpr wchar_t quote = L'"';
constexpr wchar_t backslash = L'\\';

bool isSeparator(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

// The parameters as they are written into the caller's room; once a unit
// does not fit, every later one is dropped and the split has failed.
class ParameterWriter {
 public:
  explicit ParameterWriter(std::span<wchar_t> room) : room_(room) {}

  void put(wchar_t unit, std::size_t times = 1) {
    if (room_.size() - used_ < times) {
      overflowed_ = true;
      used_ = room_.size();
      return;
    }
    for (; times > 0; --times) room_[used_++] = unit;
  }

  void endParameter() {
    put(L'\0');
    ++count_;
  }

  [[nodiscard]] std::size_t count() const { return overflowed_ ? 0 : count_; }

 private:
  std::span<wchar_t> room_;
  std::size_t used_ = 0;
  std::size_t count_ = 0;
  bool overflowed_ = false;
};

std::size_t skipSeparators(std::wstring_view line, std::size_t at) {
  while (at < line.size() && isSeparator(line[at])) ++at;
  return at;
}

// The program's name is a path, whose backslashes are never escapes.
// Returns where the rest of the line starts.
std::size_t takeProgramName(std::wstring_view line, ParameterWriter& writer) {
  std::size_t at = 0;
  const bool quoted = !line.empty() && line.front() == quote;
  if (quoted) ++at;
  while (at < line.size() && (quoted ? line[at] != quote : !isSeparator(line[at]))) {
    writer.put(line[at++]);
  }
  if (quoted && at < line.size()) ++at;
  writer.endParameter();
  return at;
}

// A run of backslashes from `at`. Before a quote, each pair gives one and an
// odd one makes the quote literal; before anything else they stay as they
// are. Returns where the run's effect ends: at a quote that still opens or
// closes a part, or after what the run wrote.
std::size_t takeBackslashes(std::wstring_view line, std::size_t at, ParameterWriter& writer) {
  const std::size_t first = at;
  while (at < line.size() && line[at] == backslash) ++at;
  const std::size_t run = at - first;
  if (at == line.size() || line[at] != quote) {
    writer.put(backslash, run);
    return at;
  }
  writer.put(backslash, run / 2);
  if (run % 2 == 0) return at;
  writer.put(quote);
  return at + 1;
}

// One parameter from `at`, which is not a blank. Returns where it ends.
std::size_t takeParameter(std::wstring_view line, std::size_t at, ParameterWriter& writer) {
  bool quoted = false;
  while (at < line.size() && (quoted || !isSeparator(line[at]))) {
    if (line[at] == backslash) {
      at = takeBackslashes(line, at, writer);
    } else if (line[at] != quote) {
      writer.put(line[at++]);
    } else if (quoted && at + 1 < line.size() && line[at + 1] == quote) {
      writer.put(quote);
      at += 2;
      quoted = false;
    } else {
      quoted = !quoted;
      ++at;
    }
  }
  writer.endParameter();
  return at;
}

}  // namespace splitting

std::size_t splitCommandLine(std::wstring_view line, std::span<wchar_t> room) {
  splitting::ParameterWriter writer(room);
  std::size_t at = splitting::skipSeparators(line, splitting::takeProgramName(line, writer));
  while (at < line.size())
    at = splitting::skipSeparators(line, splitting::takeParameter(line, at, writer));
  return writer.count();
}

}  // namespace checking::detail::platform::windows_command_line

#endif  // defined(_WIN32)
