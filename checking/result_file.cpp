#include "checking/result_file.h"

#include <array>
#include <string_view>

#include "checking/check_files.h"
#include "platform/files.h"

namespace checking {
namespace detail::result_file {

constexpr std::string_view resultLineEnd = "\r\n";
constexpr std::string_view numberPrefix = ".Result Number = ";
constexpr std::string_view descriptionPrefix = ".Result Description = ";
constexpr std::string_view commentPrefix = ".Check Comments = ";

// Room for the three lines with texts at their 255-character bound.
constexpr std::size_t resultFileCapacity = 1024;
static_assert(numberPrefix.size() + descriptionPrefix.size() + commentPrefix.size() +
                  3 * (BoundedText::capacity + resultLineEnd.size()) <=
              resultFileCapacity);

class ResultFileText {
 public:
  void appendLine(std::string_view prefix, std::string_view value) {
    append(prefix);
    append(value);
    append(resultLineEnd);
  }
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  void append(std::string_view text) {
    for (const char c : text) bytes_[size_++] = c;
  }
  std::array<char, resultFileCapacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace detail::result_file

detail::FileName detail::resultFileName;

bool detail::writeResultFile(const char* path, const Verdict& verdict) {
  detail::result_file::ResultFileText text;
  text.appendLine(detail::result_file::numberPrefix,
                  BoundedText().appendDecimal(verdict.code).view());
  text.appendLine(detail::result_file::descriptionPrefix, verdict.description.view());
  text.appendLine(detail::result_file::commentPrefix, verdict.comment.view());
  return detail::platform::replaceFileContent(path, text.view(), detail::guardedCheckedFiles());
}

}  // namespace checking
