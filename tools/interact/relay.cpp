#include "tools/interact/relay.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace interact {

namespace {

void setNonBlocking(int descriptor) {
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
}

bool transient(int error) { return error == EAGAIN || error == EINTR; }

}  // namespace

Relay::Relay(int source, int destination, Speaker sender, ExchangeTail& exchange)
    : source_(source), destination_(destination), sender_(sender), exchange_(exchange) {
  setNonBlocking(source_);
  setNonBlocking(destination_);
}

Relay::~Relay() {
  closeSource();
  closeDestination();
}

bool Relay::wantsToRead() const {
  return source_ >= 0 && !sourceEnded_ && !destinationBroken_ && end_ < capacity;
}

pollfd Relay::sourceEntry() const { return {wantsToRead() ? source_ : -1, POLLIN, 0}; }

pollfd Relay::destinationEntry() const {
  const bool pending = destination_ >= 0 && begin_ < end_ && !destinationBroken_;
  return {pending ? destination_ : -1, POLLOUT, 0};
}

void Relay::onSource() {
  readOnce();
  settle();
}

void Relay::readOnce() {
  const ssize_t count = read(source_, buffer_.data() + end_, capacity - end_);
  if (count > 0) {
    exchange_.append(sender_,
                     std::string_view(buffer_.data() + end_, static_cast<std::size_t>(count)));
    end_ += static_cast<std::size_t>(count);
  } else if (count == 0 || !transient(errno) || senderReaped_) {
    // Once the sender is reaped, an empty pipe is its end even while a
    // process it started still holds the pipe open.
    sourceEnded_ = true;
  }
}

void Relay::onDestination() {
  const ssize_t count = write(destination_, buffer_.data() + begin_, end_ - begin_);
  if (count > 0) {
    begin_ += static_cast<std::size_t>(count);
    if (begin_ == end_) {
      begin_ = end_ = 0;
    }
  } else if (count < 0 && !transient(errno)) {
    destinationBroken_ = true;
    begin_ = end_ = 0;
  }
  settle();
}

void Relay::senderReaped() {
  senderReaped_ = true;
  settle();
}

void Relay::receiverReaped() {
  receiverReaped_ = true;
  settle();
}

void Relay::settle() {
  while (senderReaped_ && wantsToRead()) {
    readOnce();
  }
  if (sourceEnded_ && begin_ == end_ && senderReaped_) {
    closeDestination();
  }
  if ((destinationBroken_ || destination_ < 0) && receiverReaped_) {
    closeSource();
  }
}

void Relay::closeSource() {
  if (source_ >= 0) {
    close(source_);
    source_ = -1;
  }
}

void Relay::closeDestination() {
  if (destination_ >= 0) {
    close(destination_);
    destination_ = -1;
  }
}

}  // namespace interact
