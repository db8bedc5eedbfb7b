// A test generator: a program that writes one test, the same bytes for the
// same command line on every machine. Its arguments seed its random
// numbers (checking/generator_random.h); the test goes to standard output
// through `test`, whose buffer std::cout shares; a protocol that takes the
// test's expected output (dmoj) takes it through `expected`, on standard
// error. The setter's own std::cerr and stderr go to the debug file, or
// nowhere. Included after <checking/checking.h>.
#pragma once

// The standard headers of the kind's own sources, so that a generator sees
// the same names linked with the library as written as one file with it.
#include <cstdio>
#include <iostream>
#include <streambuf>

#include "checking/generator_random.h"
#include "checking/result_code.h"
#include "checking/test_writer.h"

namespace checking::generator {

// The generator's outcomes, as the verdicts its protocols speak.
inline constexpr ResultCode done = verdictOk;
inline constexpr ResultCode failed = verdictCheckFailed;

// The random numbers, seeded by startup from every argument, each with its
// length: argumentsHash of parameters 1 … n. A salt is one more argument,
// salt=<text>, which changes every test of the same other arguments.
extern Random rng;

// The test, on standard output; std::cout writes into the same buffer.
extern TestWriter test;

// The test's expected output, on standard error, for a protocol that takes
// one (takesExpectedOutput); with any other, writing to it fails.
extern TestWriter expected;

// First thing in main: records the command line, guards the process's end,
// claims standard error and seeds rng. A command line of --version alone
// prints randomName's line and ends the program as done.
void startup(int argc, char** argv);

// Whether the linked protocol takes the test's expected output.
[[nodiscard]] bool takesExpectedOutput();

// Writes out what is buffered (test, expected, then the C library's own
// stdout) and ends the program as done; a write that fails ends it as a
// failure instead.
[[noreturn]] void finish();

}  // namespace checking::generator
