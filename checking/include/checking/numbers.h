// Reading numbers and tokens from a checked stream. Each reader first skips
// the blanks (tab, line feed, carriage return, space) under the cursor and
// leaves the cursor on the byte after what it read. Whatever it cannot read
// ends the check through streamError, so it is charged by the stream's role:
// a wrong output format in the output; in the input or answer a failure of
// the check, with the file's name in parentheses.
#pragma once

#include <cstdint>

#include "checking/bounded_text.h"
#include "checking/check_stream.h"

namespace checking {

// The next blank-separated integer: an optional sign, then either decimal
// digits within the signed 32-bit range, or "$" and hexadecimal digits
// forming a 32-bit two's-complement pattern ("-" negates it with
// wrap-around, so -$FFFFFFFF is 1). Leading zeros are allowed. Ends the check
// when the stream holds nothing but blanks, when the token is anything else
// (quoting it), and when the token is longer than 255 characters.
[[nodiscard]] std::int32_t readInt32(CheckStream& stream);

// readInt32, and a value outside -32768..32767 ends the check too.
[[nodiscard]] std::int16_t readInt16(CheckStream& stream);

// readInt32's syntax over the signed 64-bit range: decimal digits within
// -9223372036854775808..9223372036854775807, or "$" and a 64-bit
// two's-complement pattern ("-" negating it with wrap-around). Ends the check
// as readInt32 does, with the same messages.
[[nodiscard]] std::int64_t readInt64(CheckStream& stream);

// The next run of non-blank bytes, as it stands; empty only at the end of the
// stream. A run longer than 255 characters ends the check.
[[nodiscard]] BoundedText readToken(CheckStream& stream);

}  // namespace checking
