#include "checking/partner_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "checking/finish_check.h"
#include "checking/phrase.h"
#include "platform/partners.h"

namespace checking {
namespace detail::partner_writer {

constexpr auto writeErrorMessage = phrase("Ошибка записи в ", "Cannot write to ");
constexpr char separator = ' ';
constexpr char lineFeed = '\n';
// Enough for every 64-bit value with its sign.
constexpr std::size_t longestInteger = 20;

[[noreturn]] void failWrite(const BoundedText& name) {
  finishCheck(verdictCheckFailed, BoundedText(writeErrorMessage).append(name.view()).view());
}

}  // namespace detail::partner_writer

void PartnerWriter::attach(std::intptr_t file, TextArgument name) {
  file_ = file;
  name_ = BoundedText(name);
  filled_ = 0;
  lineStarted_ = gone_ = false;
}

void PartnerWriter::writeToken(std::string_view token) {
  separate();
  put(token);
}

void PartnerWriter::writeInt(std::int64_t value) {
  std::array<char, detail::partner_writer::longestInteger> digits{};
  const std::to_chars_result written =
      std::to_chars(digits.data(), digits.data() + digits.size(), value);
  writeToken(
      std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())));
}

void PartnerWriter::writeText(std::string_view text) {
  put(text);
  if (!text.empty()) lineStarted_ = text.back() != detail::partner_writer::lineFeed;
}

void PartnerWriter::writeLineEnd() {
  put(std::string_view(&detail::partner_writer::lineFeed, 1));
  lineStarted_ = false;
}

bool PartnerWriter::flush() {
  if (companion_ != nullptr) static_cast<void>(std::fflush(companion_));
  send(buffer_.data(), filled_);
  filled_ = 0;
  return !gone_;
}

void PartnerWriter::separate() {
  if (lineStarted_) put(std::string_view(&detail::partner_writer::separator, 1));
  lineStarted_ = true;
}

// What does not fit is sent in the buffer's pieces: the buffer never grows.
void PartnerWriter::put(std::string_view bytes) {
  while (!bytes.empty()) {
    if (filled_ == buffer_.size()) static_cast<void>(flush());
    const std::size_t taken = std::min(bytes.size(), buffer_.size() - filled_);
    std::copy_n(bytes.data(), taken, buffer_.data() + filled_);
    filled_ += taken;
    bytes.remove_prefix(taken);
  }
}

void PartnerWriter::send(const std::uint8_t* bytes, std::size_t size) {
  while (size > 0 && !gone_) {
    const detail::platform::PartnerWrite write = detail::platform::writePartner(file_, bytes, size);
    switch (write.outcome) {
      case detail::platform::WriteOutcome::written:
        bytes += write.count;
        size -= write.count;
        break;
      case detail::platform::WriteOutcome::full:
        if (!detail::platform::waitUntilWritable(file_)) detail::partner_writer::failWrite(name_);
        break;
      case detail::platform::WriteOutcome::gone:
        gone_ = true;
        break;
      case detail::platform::WriteOutcome::failed:
        detail::partner_writer::failWrite(name_);
    }
  }
}

}  // namespace checking
