#include <cmath>
#include <limits>

#include "checking/finish_check.h"
#include "checking/generator_random.h"
#include "checking/phrase.h"

namespace checking {
namespace detail::generator_random {

constexpr auto emptyRangeMessage =
    phrase("Пустой отрезок случайного числа", "The random number's range is empty");
constexpr auto realRangeMessage =
    phrase("Отрезок случайного вещественного числа пуст или бесконечен",
           "The random real's range is empty or infinite");
constexpr auto weightsMessage =
    phrase("Сумма весов равна 0 или больше 2^64 - 1", "The weights' total is 0 or above 2^64 - 1");
constexpr auto emptyChoiceMessage =
    phrase("Выбор из пустого списка", "A choice from an empty list");

constexpr std::uint64_t fnvOffsetBasis = 0xcbf29ce484222325;
constexpr std::uint64_t fnvPrime = 0x100000001b3;
constexpr int lengthBytes = 8;
constexpr int bitsPerByte = 8;
constexpr std::uint64_t lowByte = 0xff;
constexpr std::uint64_t lowHalf = 0xffffffff;
constexpr int halfBits = 32;
// The 53 bits of a double's significand, from the top of an output.
constexpr int droppedBits = 11;
constexpr double unitOfSignificand = 0x1p-53;

std::uint64_t hashByte(std::uint64_t hash, std::uint64_t byte) { return (hash ^ byte) * fnvPrime; }

std::uint64_t rotateLeft(std::uint64_t value, int count) {
  return (value << count) | (value >> (64 - count));
}

struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

// The full product in 32-bit halves, the same on every compiler.
Wide multiplyWide(std::uint64_t x, std::uint64_t y) {
  const std::uint64_t lowLow = (x & lowHalf) * (y & lowHalf);
  const std::uint64_t lowHigh = (x & lowHalf) * (y >> halfBits);
  const std::uint64_t highLow = (x >> halfBits) * (y & lowHalf);
  const std::uint64_t highHigh = (x >> halfBits) * (y >> halfBits);
  // At most 3 × (2^32 - 1): no carry is lost.
  const std::uint64_t middle = (lowLow >> halfBits) + (lowHigh & lowHalf) + (highLow & lowHalf);
  return {highHigh + (lowHigh >> halfBits) + (highLow >> halfBits) + (middle >> halfBits),
          (middle << halfBits) | (lowLow & lowHalf)};
}

}  // namespace detail::generator_random

std::uint64_t generator::argumentsHash(std::span<const std::string_view> arguments) {
  using namespace detail::generator_random;
  std::uint64_t hash = fnvOffsetBasis;
  for (const std::string_view argument : arguments) {
    const std::uint64_t length = argument.size();
    for (int i = 0; i < lengthBytes; ++i)
      hash = hashByte(hash, (length >> (i * bitsPerByte)) & lowByte);
    for (const char c : argument) hash = hashByte(hash, static_cast<unsigned char>(c));
  }
  return hash;
}

std::uint64_t generator::SplitMix64::next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

void generator::Random::fill(std::uint64_t seed) {
  SplitMix64 filler(seed);
  for (std::uint64_t& word : state_) word = filler.next();
}

std::uint64_t generator::Random::bits() {
  using detail::generator_random::rotateLeft;
  const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t shifted = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = rotateLeft(state_[3], 45);
  return result;
}

std::uint64_t generator::Random::below(std::uint64_t count) {
  using detail::generator_random::multiplyWide;
  require(count != 0, detail::generator_random::emptyRangeMessage);
  detail::generator_random::Wide product = multiplyWide(bits(), count);
  if (product.low < count) {
    const std::uint64_t threshold = (0 - count) % count;
    while (product.low < threshold) product = multiplyWide(bits(), count);
  }
  return product.high;
}

std::int64_t generator::Random::integer64(std::int64_t low, std::int64_t high) {
  require(low <= high, detail::generator_random::emptyRangeMessage);
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  const std::uint64_t offset =
      span == std::numeric_limits<std::uint64_t>::max() ? bits() : below(span + 1);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

std::int32_t generator::Random::integer(std::int32_t low, std::int32_t high) {
  using detail::generator_random::halfBits;
  require(low <= high, detail::generator_random::emptyRangeMessage);
  const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
  const auto draw = [this] { return static_cast<std::uint32_t>(bits() >> halfBits); };
  std::uint32_t offset = 0;
  if (span == std::numeric_limits<std::uint32_t>::max()) {
    offset = draw();
  } else {
    const std::uint32_t count = span + 1;
    std::uint64_t product = std::uint64_t{draw()} * count;
    if (static_cast<std::uint32_t>(product) < count) {
      const std::uint32_t threshold = static_cast<std::uint32_t>(0 - count) % count;
      while (static_cast<std::uint32_t>(product) < threshold)
        product = std::uint64_t{draw()} * count;
    }
    offset = static_cast<std::uint32_t>(product >> halfBits);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + offset);
}

double generator::Random::real(double low, double high) {
  using namespace detail::generator_random;
  // Written so that NaN, which compares false, is refused.
  require(low < high && std::isfinite(high - low), realRangeMessage);
  for (;;) {
    // Exact: an integer below 2^53 times a power of two.
    const double unit = static_cast<double>(bits() >> droppedBits) * unitOfSignificand;
    // Each result stored and read back, so that no two operations are fused
    // or reordered and each is rounded once, to double.
    const volatile double span = high - low;
    const volatile double scaled = span * unit;
    const volatile double value = low + scaled;
    if (value < high) return value;
  }
}

std::size_t generator::Random::weighted(std::span<const std::uint64_t> weights) {
  using detail::generator_random::weightsMessage;
  std::uint64_t total = 0;
  for (const std::uint64_t weight : weights) {
    require(weight <= std::numeric_limits<std::uint64_t>::max() - total, weightsMessage);
    total += weight;
  }
  require(total != 0, weightsMessage);
  const std::uint64_t drawn = below(total);
  std::uint64_t runningSum = 0;
  std::size_t index = 0;
  while (runningSum + weights[index] <= drawn) runningSum += weights[index++];
  return index;
}

std::size_t generator::Random::indexOfChoice(std::size_t count) {
  require(count != 0, detail::generator_random::emptyChoiceMessage);
  return static_cast<std::size_t>(below(count));
}

}  // namespace checking
