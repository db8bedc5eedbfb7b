#include "checking/report.h"

#include <array>
#include <string_view>

#include "platform/console.h"
#include "platform/files.h"

namespace checking {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr unsigned failureToneHz = 100;
constexpr unsigned failureToneMs = 30;

constexpr std::string_view numberPrefix = ".Result Number = ";
constexpr std::string_view descriptionPrefix = ".Result Description = ";
constexpr std::string_view commentPrefix = ".Check Comments = ";

// Room for the three lines with texts at their 255-character bound.
constexpr std::size_t resultFileCapacity = 1024;

class ResultFileText {
 public:
  void appendLine(std::string_view prefix, std::string_view value) {
    append(prefix);
    append(value);
    append(lineEnd);
  }
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  void append(std::string_view text) {
    for (const char c : text) bytes_[size_++] = c;
  }
  std::array<char, resultFileCapacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace

void showDescription(std::uint8_t colour, std::string_view text) {
  platform::setConsoleColour(colour);
  platform::writeConsole(text);
}

void showOnConsole(const Verdict& verdict) {
  showDescription(verdict.colour, verdict.description.view());
  if (verdict.checkFailed()) platform::soundTone(failureToneHz, failureToneMs);
  // One bounded text, as on the console of old: a comment of 252 characters
  // or more loses the closing blank and line end.
  BoundedText commentLine(" ");
  commentLine.append(verdict.comment.view()).append(" ").append(lineEnd);
  showDescription(palette::lightGrey, commentLine.view());
}

bool writeResultFile(const char* path, const Verdict& verdict) {
  ResultFileText text;
  text.appendLine(numberPrefix, BoundedText().appendDecimal(verdict.code).view());
  text.appendLine(descriptionPrefix, verdict.description.view());
  text.appendLine(commentPrefix, verdict.comment.view());
  return platform::writeNewFile(path, text.view());
}

}  // namespace checking
