#include "craters/picture_pixels.h"

#include <algorithm>
#include <cmath>

namespace craters::picture {
namespace {

// The whole pixels of the plot from `from` to `to` page pixels along one
// side: [first, last).
struct PixelSpan {
  std::size_t first;
  std::size_t last;
};

PixelSpan pixelsOf(double from, double to, double plotStart) {
  const double side = static_cast<double>(CoveredPixels::side);
  const double first = std::clamp(std::floor(from - plotStart), 0.0, side);
  const double last = std::clamp(std::ceil(to - plotStart), 0.0, side);
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

// Visits the words of the box's pixels with the mask of its bits in each,
// while `visit` returns true.
template <typename Visit>
void forEachWord(const PageBox& box, Visit visit) {
  constexpr std::size_t bits = CoveredPixels::wordBits;
  const PixelSpan columns = pixelsOf(box.left, box.right, plotLeft);
  const PixelSpan rows = pixelsOf(box.top, box.bottom, plotTop);
  if (columns.first >= columns.last) return;
  for (std::size_t row = rows.first; row < rows.last; ++row) {
    for (std::size_t word = columns.first / bits; word <= (columns.last - 1) / bits; ++word) {
      const std::size_t from = std::max(columns.first, word * bits) - word * bits;
      const std::size_t to = std::min(columns.last, (word + 1) * bits) - word * bits;
      const std::uint64_t upTo = to == bits ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
      const std::uint64_t mask = upTo & ~((std::uint64_t{1} << from) - 1);
      if (!visit(row * CoveredPixels::wordsPerRow + word, mask)) return;
    }
  }
}

}  // namespace

bool CoveredPixels::anyIn(const PageBox& box) const {
  bool any = false;
  forEachWord(box, [this, &any](std::size_t word, std::uint64_t mask) {
    any = (bits_[word] & mask) != 0;
    return !any;
  });
  return any;
}

void CoveredPixels::cover(const PageBox& box) {
  forEachWord(box, [this](std::size_t word, std::uint64_t mask) {
    bits_[word] |= mask;
    return true;
  });
}

}  // namespace craters::picture
