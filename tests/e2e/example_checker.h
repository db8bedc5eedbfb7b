// The examples' checkers of a problem setter's own, built on the library
// (examples/), run as their judging systems run them: one table of cases per
// example, the same checks of each protocol's report.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/check_process.h"

namespace e2e {

struct ExampleCase {
  const char* name;
  std::optional<std::string> answer;  // none: the file is missing
  std::string output;
  int code;                  // the verdict's code, the exit status without a result file
  std::string description;   // UTF-8
  std::string comment;       // UTF-8
  bool namesAnswer = false;  // the comment ends with the answer file's name in parentheses
  std::string input = "";    // the test's input, which the examples do not read
};

class ExampleChecker : public testing::TestWithParam<ExampleCase> {
 protected:
  ExampleChecker();

  CheckResult run(const std::string& program, std::vector<std::string> parameters,
                  const std::string& standardInput = "/dev/null") const;
  // The expected comment, with the answer file's name where the case has it.
  std::string comment() const;

  // The library's own protocol without a result file: the report on the
  // console (no terminal), the verdict in the exit status.
  void expectConsoleReport(const std::string& program) const;
  // The same with a result file, which a failed check leaves unwritten.
  void expectResultFile(const std::string& program) const;
  // The ICPC protocol: the output on standard input, the message line in the
  // feedback folder.
  void expectIcpcMessageLine(const std::string& program) const;

  TempFolder folder;
};

// A failing case is named, not dumped byte by byte.
void PrintTo(const ExampleCase& given, std::ostream* out);

std::string exampleCaseName(const testing::TestParamInfo<ExampleCase>& info);

}  // namespace e2e
