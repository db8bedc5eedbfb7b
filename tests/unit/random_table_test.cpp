// The frozen generator against its authors' reference outputs, mappings
// checked by hand in integers, and the table of first outputs that every
// platform's suite holds to the same values.
#include "tests/generator/random_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "checking/generator_random.h"

namespace {

using checking::generator::argumentsHash;
using checking::generator::Random;
using checking::generator::SplitMix64;

// SplitMix64 and xoshiro256**'s outputs as their reference implementation
// gives them (the tests of the Rust crate rand_xoshiro quote them).
constexpr std::uint64_t splitMixFirstOfZero = 0xe220a8397b1dcdaf;
constexpr std::uint64_t splitMixSeed = 1477776061723855037;
constexpr std::array<std::uint64_t, 5> splitMixOutputs{1985237415132408290, 2979275885539914483,
                                                       13511426838097143398U, 8488337342461049707,
                                                       15141737807933549159U};
constexpr std::array<std::uint64_t, 10> xoshiroOfOneTwoThreeFour{11520,
                                                                 0,
                                                                 1509978240,
                                                                 1215971899390074240,
                                                                 1216172134540287360,
                                                                 607988272756665600,
                                                                 16172922978634559625U,
                                                                 8476171486693032832,
                                                                 10595114339597558777U,
                                                                 2904607092377533576};

// FNV-1a 64 over bytes, written out again, and its published test vectors.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037U;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211U;
  return hash;
}

constexpr int drawsChecked = 64;

TEST(RandomReferences, SplitMix64GivesItsAuthorsOutputs) {
  EXPECT_EQ(SplitMix64(0).next(), splitMixFirstOfZero);
  SplitMix64 stream(splitMixSeed);
  for (const std::uint64_t expected : splitMixOutputs) EXPECT_EQ(stream.next(), expected);
}

TEST(RandomReferences, Xoshiro256StarStarGivesItsAuthorsOutputs) {
  Random rng;
  rng.setState({1, 2, 3, 4});
  for (const std::uint64_t expected : xoshiroOfOneTwoThreeFour) EXPECT_EQ(rng.bits(), expected);
}

TEST(RandomReferences, TheSeedIsFourOutputsOfSplitMix64) {
  SplitMix64 filler(splitMixSeed);
  Random filled;
  filled.setState({filler.next(), filler.next(), filler.next(), filler.next()});
  Random seeded(splitMixSeed);
  for (int i = 0; i < drawsChecked; ++i) EXPECT_EQ(seeded.bits(), filled.bits());
}

TEST(ArgumentsHash, IsFnv1aOverEachLengthInEightLittleEndianBytesThenItsBytes) {
  ASSERT_EQ(fnv1a(""), 0xcbf29ce484222325U);
  ASSERT_EQ(fnv1a("a"), 0xaf63dc4c8601ec8cU);
  ASSERT_EQ(fnv1a("foobar"), 0x85944171f73967e8U);
  using namespace std::string_view_literals;
  const std::array<std::string_view, 2> twoArguments{"a", "bc"};
  EXPECT_EQ(argumentsHash({}), fnv1a(""));
  EXPECT_EQ(argumentsHash(twoArguments), fnv1a("\x01\0\0\0\0\0\0\0a\x02\0\0\0\0\0\0\0bc"sv));
  const std::array<std::string_view, 1> joined{"abc"};
  EXPECT_NE(argumentsHash(twoArguments), argumentsHash(joined));
}

TEST(RandomMappings, TheWholeRangeIsItsLowestPlusTheOutputAsItIs) {
  Random rng(1);
  Random raw(1);
  for (int i = 0; i < drawsChecked; ++i) {
    EXPECT_EQ(rng.integer64(INT64_MIN, INT64_MAX),
              static_cast<std::int64_t>(raw.bits() ^ (std::uint64_t{1} << 63)));
    EXPECT_EQ(rng.integer(INT32_MIN, INT32_MAX),
              static_cast<std::int32_t>((raw.bits() >> 32) ^ (std::uint64_t{1} << 31)));
  }
}

// With a count of 2^k the product's low half is never below 2^64 mod 2^k,
// which is 0: no draw is taken again, and the draw is the output's top k bits.
TEST(RandomMappings, APowerOfTwoIsTheOutputsTopBits) {
  Random rng(2);
  Random raw(2);
  for (const int k : {1, 3, 40, 63}) {
    for (int i = 0; i < drawsChecked; ++i)
      EXPECT_EQ(rng.below(std::uint64_t{1} << k), raw.bits() >> (64 - k)) << k;
  }
  for (const int k : {1, 5, 31}) {
    for (int i = 0; i < drawsChecked; ++i)
      EXPECT_EQ(rng.integer(0, static_cast<std::int32_t>((std::uint32_t{1} << k) - 1)),
                static_cast<std::int32_t>(raw.bits() >> (64 - k)))
          << k;
  }
}

// In [0, 1) every draw is its 53 bits exactly; in [1, 2) the sum 1 + u is
// rounded to a multiple of 2^-52, half to even, which integers take exactly.
TEST(RandomMappings, RealsAreTheTop53BitsRoundedOnce) {
  Random rng(3);
  Random raw(3);
  for (int i = 0; i < drawsChecked; ++i) {
    const std::uint64_t bits = raw.bits() >> 11;
    EXPECT_EQ(rng.real(0, 1), static_cast<double>(bits) * 0x1p-53);
  }
  for (int i = 0; i < drawsChecked; ++i) {
    std::uint64_t halves = 0;
    // A sum rounded up to 2 is drawn again.
    do {
      const std::uint64_t sum = (std::uint64_t{1} << 53) + (raw.bits() >> 11);
      halves = sum >> 1;
      if ((sum & 1) != 0 && (halves & 1) != 0) ++halves;
    } while (halves == std::uint64_t{1} << 53);
    EXPECT_EQ(rng.real(1, 2), static_cast<double>(halves) * 0x1p-52);
  }
}

// The one step swaps item 1 with item below(2), the output's top bit.
TEST(RandomMappings, TwoItemsAreSwappedWhenTheOutputsTopBitIsClear) {
  Random rng(4);
  Random raw(4);
  for (int i = 0; i < drawsChecked; ++i) {
    std::array<int, 2> items{0, 1};
    rng.shuffle(items);
    EXPECT_EQ(items[0], 1 - static_cast<int>(raw.bits() >> 63));
  }
}

TEST(RandomMappings, AWeightOfZeroIsNeverDrawn) {
  Random rng(5);
  Random raw(5);
  const std::array<std::uint64_t, 3> weights{0, 1, 0};
  const std::array<std::uint64_t, 2> even{1, 1};
  for (int i = 0; i < drawsChecked; ++i) {
    EXPECT_EQ(rng.weighted(weights), 1U);
    static_cast<void>(raw.below(1));
  }
  for (int i = 0; i < drawsChecked; ++i)
    EXPECT_EQ(rng.weighted(even), static_cast<std::size_t>(raw.below(2)));
}

TEST(RandomTable, EveryRowGivesItsFirstOutputs) {
  for (const generator_table::Row& row : generator_table::rows) {
    EXPECT_EQ(generator_table::drawRow(row), row.expected)
        << "row of " << row.argumentCount << " arguments, draw " << static_cast<int>(row.draw);
  }
}

}  // namespace
