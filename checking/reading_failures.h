// The endings that every reader shares, so that a number, a real and a word
// that cannot be read are worded alike. Each goes through streamError with a
// wrong output format, so it is charged by the stream's role.
#pragma once

#include <string_view>

#include "checking/bounded_text.h"
#include "checking/check_stream.h"

namespace checking::detail {

// The texts of the two endings, for a stream of any type.
BoundedText refusedTokenText(std::string_view token, std::string_view expected);
BoundedText unexpectedEndText(std::string_view expected);

// `Вместо "<token>" <expected>`: the token quoted as read, the whole message
// bounded like any text, so a long token cuts off the message's end.
[[noreturn]] void refuseToken(const CheckStream& stream, std::string_view token,
                              std::string_view expected);

// "Неожиданный конец файла", then ", " and what was expected when that is
// given.
[[noreturn]] void refuseEnd(const CheckStream& stream, std::string_view expected);

}  // namespace checking::detail
