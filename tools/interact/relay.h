// One direction of the exchange: the bytes one process writes, passed on to
// the other through the harness, which keeps the last lines of them.
//
// An end is passed on only once the process that made it has been reaped:
// the receiver sees the end of its input after the sender's end is known,
// and the sender's next write fails after the receiver's is, so that which
// side ended first is never a race of the harness's own.
#pragma once

#include <poll.h>

#include <array>
#include <cstddef>

#include "tools/interact/exchange_tail.h"

namespace interact {

class Relay {
 public:
  // Takes both descriptors, the harness's ends of two pipes.
  Relay(int source, int destination, Speaker sender, ExchangeTail& exchange);
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;
  ~Relay();

  // The entries to poll now, each with fd -1 when not wanted.
  pollfd sourceEntry() const;
  pollfd destinationEntry() const;
  void onSource();
  void onDestination();
  void senderReaped();
  void receiverReaped();

 private:
  void readOnce();
  void settle();
  void closeSource();
  void closeDestination();
  bool wantsToRead() const;

  static constexpr std::size_t capacity = 65536;
  int source_;
  int destination_;
  Speaker sender_;
  ExchangeTail& exchange_;
  std::array<char, capacity> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool sourceEnded_ = false;
  bool destinationBroken_ = false;
  bool senderReaped_ = false;
  bool receiverReaped_ = false;
};

}  // namespace interact
