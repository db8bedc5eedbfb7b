// Writing toward a running program: the contestant's solution, for an
// interactor. What is written waits in a fixed buffer until flush, which a
// stream reading from the same program calls before each of its reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/text_argument.h"

namespace checking {

class PartnerWriter {
 public:
  static constexpr std::size_t capacity = 4096;

  // Takes an open pipe, FIFO or standard output (a descriptor, a HANDLE's
  // value), named `name` in messages.
  void attach(std::intptr_t file, TextArgument name);

  // Tokens and integers are parted by one space from what came before them
  // on the same line; text is written as it stands.
  void writeToken(std::string_view token);
  void writeInt(std::int64_t value);
  void writeText(std::string_view text);
  void writeLineEnd();

  // Hands everything buffered to the program. A full pipe is waited on; a
  // program that has gone is no failure: flush returns false, partnerGone()
  // says so from then on, and whatever is written later is dropped. Any
  // other write error fails the check.
  bool flush();
  bool partnerGone() const { return gone_; }

  // A C stream toward the same program (an interactor's stdout), whose
  // buffered text goes out first at every flush: a setter's printf reaches
  // the program before its answer is read.
  void flushesFirst(std::FILE* stream) { companion_ = stream; }

 private:
  static constexpr std::intptr_t noFile = -1;

  void put(std::string_view bytes);
  void separate();
  void send(const std::uint8_t* bytes, std::size_t size);

  std::array<std::uint8_t, capacity> buffer_{};
  std::size_t filled_ = 0;
  std::intptr_t file_ = noFile;
  BoundedText name_;
  bool lineStarted_ = false;
  bool gone_ = false;
  std::FILE* companion_ = nullptr;
};

}  // namespace checking
