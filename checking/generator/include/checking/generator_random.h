// The generator's random numbers: a named algorithm whose every output is
// frozen, so that the same seed gives the same test on every machine,
// compiler and standard library. The engine is xoshiro256** (Blackman and
// Vigna), its state filled by SplitMix64 (Vigna) from a 64-bit seed; the
// seed of a generator's command line is FNV-1a 64 over its arguments. Each
// draw below states its mapping exactly: a mapping that changed any output
// would be a new generator under a new name, never this one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

namespace checking::generator {

// The name of the algorithm and its mappings, printed for --version.
inline constexpr std::string_view randomName = "checking-random-1";

// FNV-1a 64 over each argument in turn: its length as 8 little-endian bytes,
// then its bytes, so that "a b" and "ab" differ.
[[nodiscard]] std::uint64_t argumentsHash(std::span<const std::string_view> arguments);

// SplitMix64: the stream that fills xoshiro's state from a seed.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  [[nodiscard]] std::uint64_t next();

 private:
  std::uint64_t state_;
};

class Random {
 public:
  using State = std::array<std::uint64_t, 4>;

  // The state from four outputs of SplitMix64(seed), in order: never all
  // zero, since SplitMix64 gives no output twice in a row.
  explicit Random(std::uint64_t seed = 0) { fill(seed); }
  void seed(std::uint64_t seed) { fill(seed); }
  // A state of the caller's, for the algorithm's reference outputs; not all
  // zero.
  void setState(const State& state) { state_ = state; }

  // The next output of xoshiro256**, all 64 bits.
  [[nodiscard]] std::uint64_t bits();

  // Uniform in [0, count - 1], count ≥ 1: Lemire's nearly divisionless
  // method on 64-bit outputs (the high half of output × count, drawn again
  // while the low half is below 2^64 mod count). count 0 fails.
  [[nodiscard]] std::uint64_t below(std::uint64_t count);

  // Uniform in [low, high]: low + one output as it is for the whole 64-bit
  // range, low + below(high - low + 1) for any other, wrapping as unsigned.
  // low > high fails.
  [[nodiscard]] std::int64_t integer64(std::int64_t low, std::int64_t high);

  // Uniform in [low, high] from the high 32 bits of one output each draw:
  // low + those bits as they are for the whole range, for any other low +
  // Lemire's method in 32 bits (the high half of bits × count, drawn again
  // while the low half is below 2^32 mod count). low > high fails.
  [[nodiscard]] std::int32_t integer(std::int32_t low, std::int32_t high);

  // Uniform in [low, high): u = (output >> 11) × 2^-53, then
  // low + (high - low) × u with each of the three operations rounded to
  // double on its own (no fused multiply-add, whatever the compiler's
  // flags), drawn again while the sum is not below high. Fails unless
  // low < high and high - low is finite.
  [[nodiscard]] double real(double low, double high);

  // The index of a weight drawn in proportion to it: r = below(total), then
  // the first index whose running sum of weights exceeds r. Fails when the
  // total is 0 or above 2^64 - 1.
  [[nodiscard]] std::size_t weighted(std::span<const std::uint64_t> weights);

  // Fisher-Yates from the back: for i = n - 1 down to 1, item i is swapped
  // with item below(i + 1).
  template <typename Items>
  void shuffle(Items&& items) {
    const auto first = std::begin(items);
    for (std::size_t i = std::size(items); i > 1; --i) {
      using std::swap;
      swap(first[i - 1], first[below(i)]);
    }
  }

  // One item, the one at below(n); an empty list fails.
  template <typename Items>
  decltype(auto) choice(Items&& items) {
    return std::begin(items)[indexOfChoice(std::size(items))];
  }

 private:
  void fill(std::uint64_t seed);
  std::size_t indexOfChoice(std::size_t count);

  State state_{};
};

}  // namespace checking::generator
