// The parameters of a Windows command line, split as CommandLineToArgvW
// splits them, without SHELL32: loading that library alone would double the
// start-up of a checker that does nothing else with it.
#pragma once

#if defined(_WIN32)

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/windows/wide_names.h"

namespace checking::detail::platform::windows_command_line {

// Room enough for the parameters of any command line Windows gives a
// process, whose longest has maxWideText units.
inline constexpr std::size_t splitRoom = windows_names::maxWideText + 1;

// Writes the parameters of `line` into `room` one after another, each ended
// by a NUL, and returns how many there are: at least one, the program's name
// (empty when the line starts with a blank). Returns 0 when they do not fit.
// They never take more than the line's length and one unit, since every
// parameter's end uses up at least one unit of the line or is its end.
//
// The program's name runs to the first space or tab, or, when it starts with
// a quote, to the next quote; its backslashes are its own. In the other
// parameters, spaces and tabs outside quotes separate them; 2n backslashes
// before a quote give n backslashes and the quote opens or closes a quoted
// part; 2n+1 give n backslashes and a literal quote; backslashes before
// anything else stay as they are; two quotes inside a quoted part give a
// literal quote and close the part. A quoted part may be empty, and so may a
// parameter.
[[nodiscard]] std::size_t splitCommandLine(std::wstring_view line, std::span<wchar_t> room);

}  // namespace checking::detail::platform::windows_command_line

#endif  // defined(_WIN32)
