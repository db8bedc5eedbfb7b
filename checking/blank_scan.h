// The scan that skips runs of blanks, the one loop that a contestant's output
// of gigabytes of white space spends its time in. It comes in several forms,
// as wide as the processor allows; all of them give the same answer.
#pragma once

#include <cstdint>

#include "checking/char_set.h"
#include "checking/detail/system_headers.h"

namespace checking::detail {

// The first byte in [from, end) that is not a blank, or end.
using BlankScan = const std::uint8_t* (*)(const std::uint8_t* from, const std::uint8_t* end);

namespace blank_scan {

// A byte at a time: the reference that every other form must agree with.
inline const std::uint8_t* scalar(const std::uint8_t* from, const std::uint8_t* end) {
  while (from != end && blanks.contains(*from)) ++from;
  return from;
}

#if defined(CHECKING_BLANK_SCAN_SSE2)
const std::uint8_t* sse2(const std::uint8_t* from, const std::uint8_t* end);
#endif
#if defined(CHECKING_BLANK_SCAN_AVX2)
// Only where the processor runs AVX2 (platform::processorRunsAvx2).
const std::uint8_t* avx2(const std::uint8_t* from, const std::uint8_t* end);
#endif
#if defined(CHECKING_BLANK_SCAN_NEON)
const std::uint8_t* neon(const std::uint8_t* from, const std::uint8_t* end);
#endif

// The form in use: until chooseBlankScan runs, the widest one that every
// processor of this build's kind has, so that code that never starts a check
// (a test, a fuzz target) scans correctly too.
extern BlankScan chosen;

}  // namespace blank_scan

// Makes the widest form this processor runs the one in use. Run once at
// start-up, before the first read.
void chooseBlankScan();

inline const std::uint8_t* findNonBlank(const std::uint8_t* from, const std::uint8_t* end) {
  // Numbers are mostly parted by a blank or two: those cost no call.
  constexpr int shortRun = 4;
  for (int i = 0; i < shortRun; ++i, ++from) {
    if (from == end || !blanks.contains(*from)) return from;
  }
  return blank_scan::chosen(from, end);
}

}  // namespace checking::detail
