#include "checking/test_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "checking/finish_check.h"
#include "checking/phrase.h"

namespace checking {
namespace detail::test_writer {

constexpr auto realMessage = phrase("Число не конечно или знаков после точки вне [0, 30]",
                                    "The number is not finite or its decimals are outside [0, 30]");
constexpr char separator = ' ';
constexpr char lineFeed = '\n';
// Enough for every 64-bit value with its sign.
constexpr std::size_t longestInteger = 20;
// The largest finite double has 309 digits before the point.
constexpr std::size_t longestReal = 1 + 309 + 1 + TestWriter::mostDecimals;

}  // namespace detail::test_writer

void TestWriter::writeToken(std::string_view token) {
  separate();
  put(token);
}

void TestWriter::writeInt(std::int64_t value) {
  using detail::test_writer::longestInteger;
  separate();
  char* const first = reserve(longestInteger);
  filled_ +=
      static_cast<std::size_t>(std::to_chars(first, first + longestInteger, value).ptr - first);
}

void TestWriter::writeReal(double value, int decimals) {
  using detail::test_writer::longestReal;
  require(std::isfinite(value) && decimals >= 0 && decimals <= mostDecimals,
          detail::test_writer::realMessage);
  separate();
  char* const first = reserve(longestReal);
  const std::to_chars_result written =
      std::to_chars(first, first + longestReal, value, std::chars_format::fixed, decimals);
  filled_ += static_cast<std::size_t>(written.ptr - first);
}

void TestWriter::writeText(std::string_view text) {
  put(text);
  if (!text.empty()) lineStarted_ = text.back() != detail::test_writer::lineFeed;
}

void TestWriter::writeLineEnd() {
  put(std::string_view(&detail::test_writer::lineFeed, 1));
  lineStarted_ = false;
}

void TestWriter::flush() {
  const std::string_view bytes(buffer_.data(), filled_);
  filled_ = 0;
  if (!bytes.empty()) drain_(bytes);
}

void TestWriter::separate() {
  if (lineStarted_) put(std::string_view(&detail::test_writer::separator, 1));
  lineStarted_ = true;
}

// What does not fit is handed on in the buffer's pieces: the buffer never
// grows.
void TestWriter::put(std::string_view bytes) {
  while (!bytes.empty()) {
    if (filled_ == buffer_.size()) flush();
    const std::size_t taken = std::min(bytes.size(), buffer_.size() - filled_);
    std::copy_n(bytes.data(), taken, buffer_.data() + filled_);
    filled_ += taken;
    bytes.remove_prefix(taken);
  }
}

char* TestWriter::reserve(std::size_t size) {
  if (buffer_.size() - filled_ < size) flush();
  return buffer_.data() + filled_;
}

}  // namespace checking
