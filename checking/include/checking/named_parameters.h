// Named parameters: the judging system's arguments that follow a program's
// own on its command line (the flags of checking/command_line.h), each
// written name=value, such as ICPC's input_validator_args "max_n=100" or a
// generator's "salt=7". Any kind of program reads them; which arguments are
// its own is its protocol's to say.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace checking {

// The value of the parameter `name`, as the system's bytes gave it, or
// nothing when none is named so.
[[nodiscard]] std::optional<std::string_view> namedParameter(std::string_view name);

// The parameter `name` as an integer in [least, most], in the exact form a
// validator reads (no '+', no leading zero), or `absent` when it is not
// given; any other value ends the program as a failure.
[[nodiscard]] std::int64_t namedInteger(std::string_view name, std::int64_t least,
                                        std::int64_t most, std::int64_t absent);

// Ends the program as a failure unless every parameter is name=value with a
// name of at least one byte, and no name is given twice: a judge's
// configuration that passes anything else has gone wrong, and a value
// dropped or taken from the wrong one would go unseen. A name the program
// never asks for is no fault (a problem's several programs share them). A
// kind's start calls it once its command line is read.
void requireNamedParameters();

}  // namespace checking
