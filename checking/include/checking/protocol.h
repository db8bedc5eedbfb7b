// The seam between a check and the judging system that runs it: how its
// command line names the checked files, and how a decided verdict is spoken.
// Every program links exactly one protocol, which defines the two operations
// below; the checking itself never asks which one it is. The library's own
// protocols (checking::classic, checking::icpc, ...) are built on this
// header alone, and a protocol of a checker's own links checking::core.
#pragma once

#include <cstdint>
#include <string_view>

#include "checking/verdict.h"

namespace checking {

struct CheckedFiles {
  const char* input = "";
  const char* output = "";  // unused when the output comes on standard input
  const char* answer = "";
  bool outputOnStandardInput = false;
  // The file the verdict is left in, when the protocol leaves it in a file:
  // startup empties one left by an earlier run, and never creates one.
  const char* verdictFile = "";
};

namespace protocol {

// The checked files named by the command line, called once by startup. A
// command line that does not fit ends the check through failWithUsage
// (readCheckedFiles in checking/command_line.h does both).
CheckedFiles readCommandLine();

// Speaks the verdict in the judging system's words, and gives the exit
// status. Called once, when the verdict is decided and the checked files are
// closed; whatever it writes must not end the process.
[[nodiscard]] std::uint8_t report(const Verdict& verdict);

}  // namespace protocol

// Ends the check as a failure whose comment is the usage text: the program's
// name as the judge typed it, then `parameters`.
[[noreturn]] void failWithUsage(TextArgument parameters);

// Reports a verdict already decided and ends the process.
[[noreturn]] void finishWithVerdict(const Verdict& verdict);

}  // namespace checking
