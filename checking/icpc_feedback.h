// The ICPC problem-package protocol (Kattis problemtools, DOMjudge), as the
// checker and the interactor both speak it: its command line, and the
// verdict in the exit status, the message and the score in the feedback
// folder.
#pragma once

#include <cstdint>

#include "checking/protocol.h"
#include "checking/verdict.h"

namespace checking::detail {

// `<input> <answer> <feedback dir> [flags]`, the contestant on standard
// input. The folder is taken before the command line is judged, so that a
// refused one is reported in judgeerror.txt as every other failure is; its
// judgemessage.txt is the verdict's file, which the start-up empties of an
// earlier run's.
[[nodiscard]] CheckedFiles readIcpcCommandLine();

// 42 accepted (a score with it), 43 rejected, 5 a failure of the check.
[[nodiscard]] std::uint8_t reportIcpcVerdict(const Verdict& verdict);

}  // namespace checking::detail
