// The three-line result file in code page 866, for judging systems that read
// the verdict from a file named on the command line.
#pragma once

#include "checking/bounded_text.h"
#include "checking/verdict.h"

namespace checking::detail {

// A name from the command line: its own bytes, by which the file is opened,
// and its CP866 text, by which messages name it.
struct FileName {
  const char* path = "";
  BoundedText text;

  bool empty() const { return path[0] == '\0'; }
};

// Empty when the verdict goes to the console and the exit status only.
extern FileName resultFileName;

// Writes the verdict's three lines. False when the file could not be created
// or written, or is one of the checked files; no part of the lines is then
// left in it.
[[nodiscard]] bool writeResultFile(const char* path, const Verdict& verdict);

}  // namespace checking::detail
