// The problem every case checks: the input holds n, the output a number that
// must equal what the case makes of n; a wrong one is told the expected one.
#pragma once

#include <checking/checking.h>

template <typename Expected>
[[noreturn]] void judge(int argc, char** argv, Expected expected) {
  checking::startup(argc, argv);
  const long long n = checking::readInt32(checking::inputStream);
  const long long wanted = expected(n);
  const long long given = checking::readInt32(checking::outputStream);
  if (given != wanted) {
    checking::BoundedText message("expected ");
    message.appendDecimal(wanted);
    checking::finishCheck(checking::verdictWrongAnswer, message.view());
  }
  checking::finishCheck(checking::verdictOk, "");
}
