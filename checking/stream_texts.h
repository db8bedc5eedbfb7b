// The texts every stream ends with when its file cannot be opened or read,
// whichever type of stream it is.
#pragma once

#include <string_view>

#include "checking/phrase.h"

namespace checking::detail {

inline constexpr auto missingFileMessage = phrase("Отсутствует файл ", "Missing file ");
inline constexpr auto openErrorMessage = phrase("Ошибка открытия файла ", "Cannot open file ");
inline constexpr auto readErrorMessage = phrase("Ошибка чтения файла", "Cannot read file");
inline constexpr auto readPastEndMessage =
    phrase("Чтение после конца файла", "Reading past the end of file");
// How messages name standard input, which has no file name of its own.
inline constexpr std::string_view standardInputName = "stdin";

}  // namespace checking::detail
