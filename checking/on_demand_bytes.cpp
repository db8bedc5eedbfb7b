#include "checking/on_demand_bytes.h"

#include "checking/partner_writer.h"
#include "platform/files.h"

namespace checking {

void detail::OnDemandBytes::attach(std::intptr_t file) {
  file_ = file;
  next_ = filled_ = 0;
  ended_ = false;
  line_ = 1;
  lineStart_ = passed_ = 0;
}

void detail::OnDemandBytes::close() {
  if (opened()) detail::platform::closeFile(file_);
  file_ = noFile;
}

detail::OnDemandBytes::Next detail::OnDemandBytes::refill() {
  if (ended_ || !opened()) return Next::end;
  // A partner that has gone is the writer's to report; the read then meets
  // the end or the rest of what the partner sent.
  if (writer_ != nullptr) static_cast<void>(writer_->flush());
  const std::ptrdiff_t count = detail::platform::readFile(file_, buffer_.data(), buffer_.size());
  if (count < 0) return Next::readError;
  passed_ += filled_;
  next_ = 0;
  filled_ = static_cast<std::size_t>(count);
  ended_ = count == 0;
  return ended_ ? Next::end : Next::byte;
}

}  // namespace checking
