// The command line as a protocol reads it: its parameters, and the checked
// files' places in it.
#pragma once

#include <string_view>

#include "checking/protocol.h"

namespace checking {

// The number of parameters, not counting the program itself.
[[nodiscard]] int parameterCount();

// Parameter `index` in the system's character set (UTF-8 on Windows); 0 is
// the program's own path, and a number past the last gives "".
[[nodiscard]] const char* parameter(int index);

// Where a protocol's command line names the checked files, by parameter
// number from 1; outputOnStandardInput for an output that the judging system
// feeds to standard input.
inline constexpr int outputOnStandardInput = 0;

struct CommandLineLayout {
  // Shown after the program's name when a command line does not fit.
  std::string_view usage;
  int input = 1;
  int output = 2;
  int answer = 3;
  // How many parameters a command line has at least, and at most.
  int least = 3;
  int most = 3;
  // Parameters past `most` are the judging system's flags for the checker
  // (the ICPC package format's validator flags): taken by a checker that
  // asked for them, refused with the usage text by any other.
  bool flagsFollow = false;
};

// The checked files of a command line that fits `layout`; any other ends the
// check with the usage text.
[[nodiscard]] CheckedFiles readCheckedFiles(const CommandLineLayout& layout);

// Called before startup by a checker that reads the judging system's flags.
void acceptFlags();

// The flags after the checked files' names, once startup has run: how many,
// and each by number from 0.
[[nodiscard]] int flagCount();
[[nodiscard]] const char* flag(int index);

}  // namespace checking
