// Writing toward a running program through a pipe, a FIFO or standard
// output. A write takes what the pipe has room for and reports the rest:
// the caller decides whether to wait, so that a full pipe is never mistaken
// for a failure and a partner that has gone is never a death by a signal.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

namespace checking::detail::platform {

enum class WriteOutcome : std::uint8_t {
  written,  // `count` bytes were taken, at least one
  full,     // the pipe has no room now; nothing was taken
  gone,     // nobody reads the pipe any more; nothing was taken
  failed,   // any other error
};

struct PartnerWrite {
  WriteOutcome outcome = WriteOutcome::failed;
  std::size_t count = 0;
};

// One write of up to `size` bytes; an interrupted one is resumed.
PartnerWrite writePartner(FileHandle file, const std::uint8_t* bytes, std::size_t size);

// The process's standard output, as a partner's pipe is written.
FileHandle standardOutputPartner();

// Opens a FIFO or a named pipe toward a partner for writing, waiting until
// the partner opens its end for reading.
OpenedFile openPartnerForWriting(const char* path);

// Waits, without limit, until the pipe has room or its reader has gone;
// false when the wait itself fails.
bool waitUntilWritable(FileHandle file);

}  // namespace checking::detail::platform
