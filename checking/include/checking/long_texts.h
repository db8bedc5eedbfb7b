// Tokens and lines of any length the checker chooses, read into a buffer the
// checker owns: a long string answer, a line of text. Nothing is allocated;
// what does not fit in the buffer ends the check.
#pragma once

#include <span>
#include <string_view>

#include "checking/check_stream.h"

namespace checking {

// The next run of non-blank bytes, copied into `into` and viewed there (valid
// while `into` is and until it is read into again); empty only at the end of
// the stream. Skips the blanks before it and leaves the cursor on the blank
// after it. A run longer than `into` ends the check, charged by the stream's
// role, with "Слишком длинное слово во входном файле: больше <size> символов".
[[nodiscard]] std::string_view readLongToken(CheckStream& stream, std::span<char> into);

// The line under the cursor, copied into `into` and viewed there, with the
// cursor on the start of the next line. A line ends at a line feed, which is
// consumed and is not part of it; a carriage return right before that line
// feed is not part of it either, while any other carriage return is. A byte
// 26 ends the file, and the line with it; a last line without a line feed is
// a line. At the end of the stream there is no line: the check ends with
// "Неожиданный конец файла". A line longer than `into` ends the check with
// "Слишком длинная строка во входном файле: больше <size> символов". Both
// endings are charged by the stream's role.
[[nodiscard]] std::string_view readLine(CheckStream& stream, std::span<char> into);

}  // namespace checking
