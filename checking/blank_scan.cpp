#include "checking/blank_scan.h"

#include <bit>

#include "platform/processor.h"

#if defined(CHECKING_BLANK_SCAN_SSE2)
#include <emmintrin.h>
#endif
#if defined(CHECKING_BLANK_SCAN_AVX2)
#include <immintrin.h>
#endif
#if defined(CHECKING_BLANK_SCAN_NEON)
#include <arm_neon.h>
#endif

namespace checking::detail::blank_scan {
namespace vectors {

// Every vector form takes four vectors a round, so that the loop's test
// stays off the critical path, then single vectors, then single bytes.
constexpr int vectorsPerRound = 4;

}  // namespace vectors

#if defined(CHECKING_BLANK_SCAN_SSE2)
namespace vectors {

constexpr int sse2Width = 16;
constexpr unsigned sse2AllBlank = 0xFFFF;

// One bit a byte, set where the byte is a blank.
unsigned sse2BlankBits(const std::uint8_t* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))),
                                     _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  return static_cast<unsigned>(_mm_movemask_epi8(blank));
}

}  // namespace vectors

const std::uint8_t* sse2(const std::uint8_t* from, const std::uint8_t* end) {
  constexpr int round = vectors::vectorsPerRound * vectors::sse2Width;
  const auto firstNonBlank = [](const std::uint8_t* at, unsigned bits) {
    return at + std::countr_zero(~bits);
  };
  for (; end - from >= round; from += round) {
    const unsigned bits0 = vectors::sse2BlankBits(from);
    const unsigned bits1 = vectors::sse2BlankBits(from + vectors::sse2Width);
    const unsigned bits2 = vectors::sse2BlankBits(from + 2 * vectors::sse2Width);
    const unsigned bits3 = vectors::sse2BlankBits(from + 3 * vectors::sse2Width);
    if ((bits0 & bits1 & bits2 & bits3) == vectors::sse2AllBlank) continue;
    if (bits0 != vectors::sse2AllBlank) return firstNonBlank(from, bits0);
    if (bits1 != vectors::sse2AllBlank) return firstNonBlank(from + vectors::sse2Width, bits1);
    if (bits2 != vectors::sse2AllBlank) return firstNonBlank(from + 2 * vectors::sse2Width, bits2);
    return firstNonBlank(from + 3 * vectors::sse2Width, bits3);
  }
  for (; end - from >= vectors::sse2Width; from += vectors::sse2Width) {
    const unsigned bits = vectors::sse2BlankBits(from);
    if (bits != vectors::sse2AllBlank) return firstNonBlank(from, bits);
  }
  return scalar(from, end);
}

#endif

#if defined(CHECKING_BLANK_SCAN_AVX2)
namespace vectors {

constexpr int avx2Width = 32;

// The blanks' byte values picked by their low four bits: 32 by 0, and 9, 10
// and 13 by themselves. A byte is a blank exactly when the entry its low
// bits pick equals it: no other byte has those low bits and that value, the
// zero entries match no byte whose low bits are not zero, and a byte with its
// top bit set picks zero from the shuffle. One shuffle and one compare test
// 32 bytes, where comparing with each blank takes four compares and three
// ors.
[[gnu::target("avx2")]] __m256i avx2BlankTable() {
  return _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0,  //
                          ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
}

// All ones in a byte that is a blank.
[[gnu::target("avx2")]] __m256i avx2Blank(const std::uint8_t* at, __m256i table) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes);
}

// The first byte that is not a blank in the vector at `at`, one of which is not.
[[gnu::target("avx2")]] const std::uint8_t* avx2FirstNonBlank(const std::uint8_t* at,
                                                              __m256i blank) {
  const auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(blank));
  return at + std::countr_zero(~bits);
}

}  // namespace vectors

[[gnu::target("avx2")]] const std::uint8_t* avx2(const std::uint8_t* from,
                                                 const std::uint8_t* end) {
  constexpr int round = vectors::vectorsPerRound * vectors::avx2Width;
  const __m256i table = vectors::avx2BlankTable();
  for (; end - from >= round; from += round) {
    const __m256i blank0 = vectors::avx2Blank(from, table);
    const __m256i blank1 = vectors::avx2Blank(from + vectors::avx2Width, table);
    const __m256i blank2 = vectors::avx2Blank(from + 2 * vectors::avx2Width, table);
    const __m256i blank3 = vectors::avx2Blank(from + 3 * vectors::avx2Width, table);
    const __m256i all =
        _mm256_and_si256(_mm256_and_si256(blank0, blank1), _mm256_and_si256(blank2, blank3));
    if (_mm256_movemask_epi8(all) == -1) continue;
    if (_mm256_movemask_epi8(blank0) != -1) return vectors::avx2FirstNonBlank(from, blank0);
    if (_mm256_movemask_epi8(blank1) != -1)
      return vectors::avx2FirstNonBlank(from + vectors::avx2Width, blank1);
    if (_mm256_movemask_epi8(blank2) != -1) {
      return vectors::avx2FirstNonBlank(from + 2 * vectors::avx2Width, blank2);
    }
    return vectors::avx2FirstNonBlank(from + 3 * vectors::avx2Width, blank3);
  }
  for (; end - from >= vectors::avx2Width; from += vectors::avx2Width) {
    const __m256i blank = vectors::avx2Blank(from, table);
    if (_mm256_movemask_epi8(blank) != -1) return vectors::avx2FirstNonBlank(from, blank);
  }
  return scalar(from, end);
}

#endif

#if defined(CHECKING_BLANK_SCAN_NEON)
namespace vectors {

constexpr int neonWidth = 16;

// All ones in a byte that is a blank: the entry its low four bits pick from
// the table equals it, as in the AVX2 form.
uint8x16_t neonBlank(const std::uint8_t* at, uint8x16_t table) {
  const uint8x16_t bytes = vld1q_u8(at);
  return vceqq_u8(vqtbl1q_u8(table, vandq_u8(bytes, vdupq_n_u8(0x0F))), bytes);
}

bool neonAllBlank(uint8x16_t blank) { return vminvq_u8(blank) == 0xFF; }

// The first byte that is not a blank in the vector at `at`, one of which is
// not. Narrowing each 16-bit lane by four bits leaves four bits a byte in one
// 64-bit word, NEON having no byte mask of its own.
const std::uint8_t* neonFirstNonBlank(const std::uint8_t* at, uint8x16_t blank) {
  constexpr int bitsPerByte = 4;
  const uint8x8_t nibbles = vshrn_n_u16(vreinterpretq_u16_u8(vmvnq_u8(blank)), bitsPerByte);
  const std::uint64_t bits = vget_lane_u64(vreinterpret_u64_u8(nibbles), 0);
  return at + std::countr_zero(bits) / bitsPerByte;
}

}  // namespace vectors

const std::uint8_t* neon(const std::uint8_t* from, const std::uint8_t* end) {
  constexpr int round = vectors::vectorsPerRound * vectors::neonWidth;
  constexpr std::uint8_t entries[vectors::neonWidth] = {' ', 0,    0,    0, 0, 0,    0, 0,
                                                        0,   '\t', '\n', 0, 0, '\r', 0, 0};
  const uint8x16_t table = vld1q_u8(entries);
  for (; end - from >= round; from += round) {
    const uint8x16_t blank0 = vectors::neonBlank(from, table);
    const uint8x16_t blank1 = vectors::neonBlank(from + vectors::neonWidth, table);
    const uint8x16_t blank2 = vectors::neonBlank(from + 2 * vectors::neonWidth, table);
    const uint8x16_t blank3 = vectors::neonBlank(from + 3 * vectors::neonWidth, table);
    if (vectors::neonAllBlank(vandq_u8(vandq_u8(blank0, blank1), vandq_u8(blank2, blank3))))
      continue;
    if (!vectors::neonAllBlank(blank0)) return vectors::neonFirstNonBlank(from, blank0);
    if (!vectors::neonAllBlank(blank1))
      return vectors::neonFirstNonBlank(from + vectors::neonWidth, blank1);
    if (!vectors::neonAllBlank(blank2))
      return vectors::neonFirstNonBlank(from + 2 * vectors::neonWidth, blank2);
    return vectors::neonFirstNonBlank(from + 3 * vectors::neonWidth, blank3);
  }
  for (; end - from >= vectors::neonWidth; from += vectors::neonWidth) {
    const uint8x16_t blank = vectors::neonBlank(from, table);
    if (!vectors::neonAllBlank(blank)) return vectors::neonFirstNonBlank(from, blank);
  }
  return scalar(from, end);
}

#endif

namespace vectors {

// The widest form that every processor of this build's kind has.
constexpr BlankScan everyProcessorsScan() {
#if defined(CHECKING_BLANK_SCAN_NEON)
  return neon;
#elif defined(CHECKING_BLANK_SCAN_SSE2)
  return sse2;
#else
  return scalar;
#endif
}

}  // namespace vectors

BlankScan chosen = vectors::everyProcessorsScan();

}  // namespace checking::detail::blank_scan

namespace checking::detail {

void chooseBlankScan() {
  blank_scan::chosen = blank_scan::vectors::everyProcessorsScan();
#if defined(CHECKING_BLANK_SCAN_AVX2)
  if (platform::processorRunsAvx2()) blank_scan::chosen = blank_scan::avx2;
#endif
}

}  // namespace checking::detail
