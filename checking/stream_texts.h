// The texts every stream ends with when its file cannot be opened or read,
// whichever type of stream it is.
#pragma once

#include <string_view>

#include "checking/cp866.h"

namespace checking::detail {

inline constexpr auto missingFileMessage = cp866("Отсутствует файл ");
inline constexpr auto openErrorMessage = cp866("Ошибка открытия файла ");
inline constexpr auto readErrorMessage = cp866("Ошибка чтения файла");
inline constexpr auto readPastEndMessage = cp866("Чтение после конца файла");
// How messages name standard input, which has no file name of its own.
inline constexpr std::string_view standardInputName = "stdin";

}  // namespace checking::detail
