// The files of one check: the three checked streams and the result file, alive
// from start-up to the end of the process.
#pragma once

#include "checking/bounded_text.h"
#include "checking/check_stream.h"

namespace checking {

extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

// A name from the command line: its own bytes, by which the file is opened,
// and its CP866 text, by which messages name it.
struct FileName {
  const char* path = "";
  BoundedText text;

  bool empty() const { return path[0] == '\0'; }
};

// Empty when the verdict goes to the console and the exit status only.
extern FileName resultFileName;

void closeCheckedFiles();

}  // namespace checking
