// The token grammar that every stream's readers share, whatever the stream:
// the integer syntax and the texts that refuse a token.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "checking/phrase.h"

namespace checking::detail {

inline constexpr auto integerExpected = phrase("ожидалось целое число", "expected an integer");
inline constexpr auto tokenTooLongMessage =
    phrase("Слишком длинная строка во входном файле", "Too long a line in the input file");

// The value of a whole token by readInt32's and readInt64's syntax, or
// nothing when the token is no such integer.
std::optional<std::int32_t> int32OfToken(std::string_view token);
std::optional<std::int64_t> int64OfToken(std::string_view token);

}  // namespace checking::detail
