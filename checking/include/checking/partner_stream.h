// A stream from a running program (a pipe, a FIFO, standard input), for an
// interactor. Unlike a checked file's stream, it reads nothing when it is
// opened and nothing ahead: a reader that needs a byte not yet buffered asks
// the system for it, and waits. A token ends at the byte after it, which is
// read if need be and left unconsumed; nothing past it is asked for. A line
// ends at its line feed, after which nothing is read. Blanks and byte 26 are
// what they are in a checked file: blanks part tokens, and a byte 26 ends
// the stream.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/check_stream.h"
#include "checking/on_demand_bytes.h"
#include "checking/partner_writer.h"
#include "checking/result_code.h"
#include "checking/text_argument.h"

namespace checking {

class PartnerStream {
 public:
  // Opens a FIFO or a pipe by its name's own bytes; standard input; or takes
  // a file already open (a descriptor, a HANDLE's value). A missing output
  // is the contestant's format error; any other channel that cannot be
  // opened fails the check.
  void open(const char* path, StreamRole role);
  void openStandardInput(StreamRole role);
  void attach(std::intptr_t file, TextArgument name, StreamRole role);
  void close() { bytes_.close(); }

  // The writer toward the same program, flushed before every read.
  void flushesFirst(PartnerWriter& writer) { bytes_.flushFirst(&writer); }

  // Whether the program has ended the stream; asks for a byte when none is
  // buffered.
  bool atEnd();
  // The next byte, not consumed; at the end this is an error.
  std::uint8_t current();
  void take() { bytes_.take(); }

  // Ends the check as a checked file's stream does: in the output the
  // caller's code stands, elsewhere it is a failure of the check.
  [[noreturn]] void streamError(ResultCode code, TextArgument message) const;

  StreamRole role() const { return role_; }
  const BoundedText& name() const { return name_; }
  TextPosition position() const { return bytes_.position(); }

 private:
  detail::OnDemandBytes bytes_;
  BoundedText name_;
  StreamRole role_ = roleOutput;
  bool markedEnd_ = false;  // a byte 26 was met
};

// The checked files' readers, with the same token grammar and messages:
// blanks skipped first, then an integer (readInt32's and readInt64's
// syntax) or a token of at most 255 bytes.
[[nodiscard]] std::int32_t readInt32(PartnerStream& stream);
[[nodiscard]] std::int64_t readInt64(PartnerStream& stream);
[[nodiscard]] BoundedText readToken(PartnerStream& stream);

// The rest of the current line, its line feed consumed and not part of it,
// nor a carriage return right before it; at most 255 bytes. At the end of
// the stream there is no line, and the check ends.
[[nodiscard]] BoundedText readLine(PartnerStream& stream);

}  // namespace checking
