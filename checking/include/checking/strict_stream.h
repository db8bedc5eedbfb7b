// A stream that sees every byte, for a validator's test input (or any file
// whose form is exact): nothing is skipped, each space, line end and the end
// of the file is read explicitly, a carriage return and a byte 26 are bytes
// like any other, and the position (line, column) is known. It reads on
// demand, as a stream from a running program does, so it also serves such a
// program's strict reading.
#pragma once

#include <cstdint>

#include "checking/bounded_text.h"
#include "checking/check_stream.h"
#include "checking/on_demand_bytes.h"
#include "checking/partner_writer.h"
#include "checking/result_code.h"
#include "checking/text_argument.h"

namespace checking {

class StrictStream {
 public:
  // Opens a file by its name's own bytes, standard input, or a file already
  // open (a partner's pipe: a descriptor, a HANDLE's value). A missing
  // output is the contestant's format error; any other file that cannot be
  // opened fails the check.
  void open(const char* path, StreamRole role);
  void openStandardInput(StreamRole role);
  void attach(std::intptr_t file, TextArgument name, StreamRole role);
  void close() { bytes_.close(); }

  void flushesFirst(PartnerWriter& writer) { bytes_.flushFirst(&writer); }

  // The end of the file, a state apart from every byte.
  bool atEnd() { return next() == detail::OnDemandBytes::Next::end; }
  // The next byte, not consumed; at the end this is an error.
  std::uint8_t current();
  void take() { bytes_.take(); }

  // Ends the check over the content, charged by the role: the contestant's
  // format in the output, a failure of the check in the input or answer,
  // and, in a validated input, an invalid test at the position where the
  // refused item starts.
  [[noreturn]] void streamError(ResultCode code, TextArgument message) const;

  // Where the next byte stands.
  const TextPosition& position() const { return bytes_.position(); }
  // Where the item being read started: where a refusal places it.
  void markItem() { itemStart_ = bytes_.position(); }
  const TextPosition& itemStart() const { return itemStart_; }

  StreamRole role() const { return role_; }
  const BoundedText& name() const { return name_; }

 private:
  detail::OnDemandBytes::Next next();

  detail::OnDemandBytes bytes_;
  BoundedText name_;
  StreamRole role_ = roleValidatedInput;
  TextPosition itemStart_;
};

// Exactly one space, one line feed, or the end of the file; anything else
// ends the check, quoting the byte found.
void readSpace(StrictStream& stream);
void readLineEnd(StrictStream& stream);
void readFileEnd(StrictStream& stream);

// A token that starts right here and runs to the next tab, line feed,
// carriage return or space, or to the end; empty it is refused. Integers
// have readInt32's and readInt64's syntax and messages.
[[nodiscard]] BoundedText readToken(StrictStream& stream);
[[nodiscard]] std::int32_t readInt32(StrictStream& stream);
[[nodiscard]] std::int64_t readInt64(StrictStream& stream);

}  // namespace checking
