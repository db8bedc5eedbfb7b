// A checker built on the checking library, for a problem whose answer is a
// list of integers that may be printed in any order: the answer file holds
// the count and the integers, the contestant's output the same integers.
// Each of the example's programs is one source file that includes it:
// main.cpp for the library's protocols, plain_main.cpp with the example's
// own.
#pragma once

#include <checking/checking.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace same_integers {

// The problem allows at most this many integers: memory stays fixed.
inline constexpr std::int32_t maxCount = 1000;

inline constexpr auto badCountMessage = checking::cp866("Недопустимое количество чисел");
inline constexpr auto differentMessage = checking::cp866("Числа не совпадают");

// Takes main's parameters.
[[noreturn]] inline void check(int argc, char** argv) {
  checking::startup(argc, argv);
  const std::int32_t count = checking::readInt32(checking::answerStream);
  // The jury's file is wrong, not the contestant: a failure of the check.
  if (count < 0 || count > maxCount) {
    checking::answerStream.streamError(checking::verdictCheckFailed, badCountMessage);
  }
  std::array<std::int32_t, maxCount> expected{};
  std::array<std::int32_t, maxCount> given{};
  const auto size = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < size; ++i) expected[i] = checking::readInt32(checking::answerStream);
  // A missing or malformed number here is the contestant's format error.
  for (std::size_t i = 0; i < size; ++i) given[i] = checking::readInt32(checking::outputStream);
  std::sort(expected.begin(), expected.begin() + count);
  std::sort(given.begin(), given.begin() + count);
  if (!std::equal(expected.begin(), expected.begin() + count, given.begin())) {
    checking::finishCheck(checking::verdictWrongAnswer, differentMessage);
  }
  // Accepted only if nothing but blanks follows.
  checking::finishCheck(checking::verdictOk, "");
}

}  // namespace same_integers
