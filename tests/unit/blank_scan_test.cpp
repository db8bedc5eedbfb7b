// Every form of the blank scan, called directly, must stop where the scalar
// scan stops, wherever the first non-blank lies against the vectors and
// rounds, and however the buffer is aligned; and start-up must choose the
// widest form the processor runs.
#include "checking/blank_scan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/standin/standin.h"

namespace {

namespace blank_scan = checking::detail::blank_scan;
using checking::detail::BlankScan;

struct ScanForm {
  std::string name;
  BlankScan scan;
  bool runsHere;
};

void PrintTo(const ScanForm& form, std::ostream* out) { *out << form.name; }

std::vector<ScanForm> scanForms() {
  std::vector<ScanForm> forms = {{"scalar", blank_scan::scalar, true}};
#if defined(CHECKING_BLANK_SCAN_SSE2)
  forms.push_back({"sse2", blank_scan::sse2, true});
#endif
#if defined(CHECKING_BLANK_SCAN_AVX2)
  // The processor itself, asked directly: the stand-in only says what it is told.
  forms.push_back({"avx2", blank_scan::avx2, __builtin_cpu_supports("avx2") != 0});
#endif
#if defined(CHECKING_BLANK_SCAN_NEON)
  forms.push_back({"neon", blank_scan::neon, true});
#endif
  return forms;
}

// The widest vector is 32 bytes and a round four of them: lengths up to past
// two rounds take every path of every form, and offsets up to 64 every
// alignment of a vector and of a cache line.
constexpr std::size_t longestRun = 2 * 128 + 40;
constexpr std::size_t alignments = 64;
constexpr std::string_view blankKinds = " \t\r\n";
// Bytes that share their low four bits with a blank, or differ from one by a
// single bit: what a table lookup or a compare gets wrong first.
constexpr std::array<std::uint8_t, 14> stoppers = {0x00, 0x0B, 0x0C, 0x19, 0x1A, 0x1D, 0x29,
                                                   0x30, 0x60, 0x89, 0x8A, 0x8D, 0xA0, 0xFF};

class BlankScanForm : public testing::TestWithParam<ScanForm> {
 protected:
  void SetUp() override {
    if (!GetParam().runsHere) GTEST_SKIP() << "this processor does not run " << GetParam().name;
  }

  // Where the form stops, checked against the scalar scan on the same bytes.
  static std::ptrdiff_t stopOf(const std::uint8_t* begin, std::size_t length) {
    const std::uint8_t* const end = begin + length;
    const std::uint8_t* const stop = GetParam().scan(begin, end);
    EXPECT_EQ(stop, blank_scan::scalar(begin, end)) << GetParam().name;
    return stop - begin;
  }

  // Room for the longest run at the farthest alignment, aligned itself to
  // the widest vector so that offsets are alignments.
  alignas(64) std::array<std::uint8_t, longestRun + alignments + 64> storage_{};
};

TEST_P(BlankScanForm, StopsAtTheFirstNonBlankAtEveryPositionAndAlignment) {
  for (std::size_t offset = 0; offset < alignments; ++offset) {
    std::uint8_t* const begin = storage_.data() + offset;
    for (std::size_t length = 0; length <= longestRun; ++length) {
      for (std::size_t i = 0; i < length; ++i) begin[i] = blankKinds[(i * 7 + length) % 4];
      // From the end to the front, so that what follows the first non-blank
      // is the earlier positions' stoppers and blanks mixed: only the first
      // may count.
      for (std::size_t position = length + 1; position-- > 0;) {
        const std::uint8_t blank = begin[position];
        if (position < length) begin[position] = stoppers[(position + offset) % stoppers.size()];
        ASSERT_EQ(stopOf(begin, length), static_cast<std::ptrdiff_t>(position))
            << GetParam().name << ": offset " << offset << ", length " << length << ", position "
            << position;
        if (position % 3 == 0 && position < length) begin[position] = blank;
      }
    }
  }
}

TEST_P(BlankScanForm, TakesEveryByteValueForWhatItIs) {
  constexpr std::size_t length = 160;
  std::uint8_t* const begin = storage_.data();
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const bool blank = checking::detail::blanks.contains(byte);
    for (std::size_t i = 0; i < length; ++i) begin[i] = blankKinds[i % 4];
    for (std::size_t position = 0; position < length; ++position) {
      const std::uint8_t kept = begin[position];
      begin[position] = byte;
      ASSERT_EQ(stopOf(begin, length), static_cast<std::ptrdiff_t>(blank ? length : position))
          << GetParam().name << ": byte " << value << " at " << position;
      begin[position] = kept;
    }
  }
}

// Stops inside the range even where the bytes just past its end are not
// blanks: a vector must never look at them.
TEST_P(BlankScanForm, NeverLooksPastTheEnd) {
  std::uint8_t* const begin = storage_.data();
  storage_.fill('x');
  for (std::size_t length = 0; length <= longestRun; ++length) {
    for (std::size_t i = 0; i < length; ++i) begin[i] = blankKinds[i % 4];
    ASSERT_EQ(stopOf(begin, length), static_cast<std::ptrdiff_t>(length))
        << GetParam().name << ": length " << length;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, BlankScanForm, testing::ValuesIn(scanForms()),
                         [](const testing::TestParamInfo<ScanForm>& form) {
                           return form.param.name;
                         });

// The stand-in's claim decides the choice; the form is compared, never run,
// so that the claim may be made on any processor. The choice is put back
// afterwards, for the tests that follow in this process.
class BlankScanChoice : public testing::Test {
 protected:
  void TearDown() override {
    standin::reset();
    checking::detail::chooseBlankScan();
  }
};

TEST_F(BlankScanChoice, TakesTheWidestFormTheProcessorRuns) {
  const BlankScan everyProcessors = blank_scan::chosen;
#if defined(CHECKING_BLANK_SCAN_NEON)
  EXPECT_EQ(everyProcessors, blank_scan::neon);
#elif defined(CHECKING_BLANK_SCAN_SSE2)
  EXPECT_EQ(everyProcessors, blank_scan::sse2);
#else
  EXPECT_EQ(everyProcessors, blank_scan::scalar);
#endif
  standin::claimAvx2(false);
  checking::detail::chooseBlankScan();
  EXPECT_EQ(blank_scan::chosen, everyProcessors);
  standin::claimAvx2(true);
  checking::detail::chooseBlankScan();
#if defined(CHECKING_BLANK_SCAN_AVX2)
  EXPECT_EQ(blank_scan::chosen, blank_scan::avx2);
#else
  EXPECT_EQ(blank_scan::chosen, everyProcessors);
#endif
  standin::claimAvx2(false);
  checking::detail::chooseBlankScan();
  EXPECT_EQ(blank_scan::chosen, everyProcessors);
}

}  // namespace
