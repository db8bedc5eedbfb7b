#include "random_table.h"

#include <bit>
#include <charconv>

#include "checking/generator_random.h"
#include "checking/test_writer.h"

namespace generator_table {
namespace {

std::string written;

void drainIntoWritten(std::string_view bytes) { written.append(bytes); }

constexpr int draws = 8;
constexpr int fewDraws = 4;
constexpr int realDecimals = 9;
constexpr std::array<std::uint64_t, 5> weights{5, 0, 1, 10, 3};
// The most items a shuffle or a choice row names.
constexpr std::int64_t mostItems = 64;

void writeHex(checking::TestWriter& writer, std::uint64_t value) {
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  writer.writeToken(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void writeDraws(const Row& row, checking::generator::Random& rng, checking::TestWriter& writer) {
  const auto low32 = static_cast<std::int32_t>(row.low);
  const auto high32 = static_cast<std::int32_t>(row.high);
  std::array<std::int64_t, mostItems> items{};
  const auto count = static_cast<std::size_t>(row.high);
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = static_cast<std::int64_t>(i);
  switch (row.draw) {
    case Draw::hash:
      break;
    case Draw::bits:
      for (int i = 0; i < fewDraws; ++i) writeHex(writer, rng.bits());
      break;
    case Draw::integer:
      for (int i = 0; i < draws; ++i) writer.writeInt(rng.integer(low32, high32));
      break;
    case Draw::integer64:
      for (int i = 0; i < draws; ++i) writer.writeInt(rng.integer64(row.low, row.high));
      break;
    case Draw::real:
      for (int i = 0; i < fewDraws; ++i)
        writeHex(writer, std::bit_cast<std::uint64_t>(rng.real(static_cast<double>(row.low),
                                                               static_cast<double>(row.high))));
      break;
    case Draw::realText:
      for (int i = 0; i < fewDraws; ++i)
        writer.writeReal(rng.real(static_cast<double>(row.low), static_cast<double>(row.high)),
                         realDecimals);
      break;
    case Draw::shuffle:
      rng.shuffle(std::span(items.data(), count));
      for (std::size_t i = 0; i < count; ++i) writer.writeInt(items[i]);
      break;
    case Draw::choice:
      for (std::size_t i = 0; i < count; ++i) items[i] = 10 * static_cast<std::int64_t>(i + 1);
      for (int i = 0; i < draws; ++i) writer.writeInt(rng.choice(std::span(items.data(), count)));
      break;
    case Draw::weighted:
      for (int i = 0; i < draws; ++i)
        writer.writeInt(static_cast<std::int64_t>(rng.weighted(weights)));
      break;
  }
}

}  // namespace

std::string drawRow(const Row& row) {
  const std::span<const std::string_view> arguments(row.arguments.data(), row.argumentCount);
  const std::uint64_t seed = checking::generator::argumentsHash(arguments);
  checking::generator::Random rng(seed);
  written.clear();
  checking::TestWriter writer(drainIntoWritten);
  if (row.draw == Draw::hash) writeHex(writer, seed);
  writeDraws(row, rng, writer);
  writer.flush();
  return written;
}

}  // namespace generator_table
