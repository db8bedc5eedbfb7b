// The plot's pixels as a page of boxes: which of them texts already cover.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "craters/picture/picture_style.h"

namespace craters::picture {

// A rectangle of the page, in pixels.
struct PageBox {
  double left;
  double right;
  double top;
  double bottom;

  bool insidePlot() const {
    return left >= plotLeft && right <= plotRight && top >= plotTop && bottom <= plotBottom;
  }
};

// The plot's pixels that texts already cover, a bit each: whether a box is
// free costs a few words, however many numbers stand.
class CoveredPixels {
 public:
  // Both take whole pixels, a box's partly covered ones too; only the part
  // of a box inside the plot counts.
  bool anyIn(const PageBox& box) const;
  void cover(const PageBox& box);

  static constexpr std::size_t side = static_cast<std::size_t>(plotSize);
  static constexpr std::size_t wordBits = 64;
  static constexpr std::size_t wordsPerRow = (side + wordBits - 1) / wordBits;

 private:
  std::array<std::uint64_t, side * wordsPerRow> bits_{};
};

namespace detail::pixels {

// The whole pixels of the plot from `from` to `to` page pixels along one
// side: [first, last).
struct PixelSpan {
  std::size_t first;
  std::size_t last;
};

// Without floor and ceil, which are calls into the library where the
// processor has no rounding instruction: a non-negative value's conversion
// drops its fraction.
inline PixelSpan pixelsOf(double from, double to, double plotStart) {
  const double side = static_cast<double>(CoveredPixels::side);
  const double first = std::clamp(from - plotStart, 0.0, side);
  const double last = std::clamp(to - plotStart, 0.0, side);
  const auto lastWhole = static_cast<std::size_t>(last);
  return {static_cast<std::size_t>(first),
          lastWhole + (static_cast<double>(lastWhole) < last ? 1 : 0)};
}

// The bits from `from` up to `to` (exclusive) of a word.
inline std::uint64_t bitsBetween(std::size_t from, std::size_t to) {
  constexpr std::uint64_t all = ~std::uint64_t{0};
  const std::uint64_t below = to == CoveredPixels::wordBits ? all : (std::uint64_t{1} << to) - 1;
  return below & (all << from);
}

// Visits the words of the box's pixels with the mask of its bits in each,
// while `visit` returns true. Every row of the box has the same masks: its
// first and last words' partial, the others' whole.
template <typename Visit>
void forEachWord(const PageBox& box, Visit visit) {
  constexpr std::size_t bits = CoveredPixels::wordBits;
  const PixelSpan columns = pixelsOf(box.left, box.right, plotLeft);
  const PixelSpan rows = pixelsOf(box.top, box.bottom, plotTop);
  if (columns.first >= columns.last) return;
  const std::size_t firstWord = columns.first / bits;
  const std::size_t lastWord = (columns.last - 1) / bits;
  const std::size_t lastEnd = columns.last - lastWord * bits;
  const std::uint64_t firstMask =
      bitsBetween(columns.first % bits, firstWord == lastWord ? lastEnd : bits);
  const std::uint64_t lastMask = bitsBetween(0, lastEnd);
  for (std::size_t row = rows.first; row < rows.last; ++row) {
    const std::size_t start = row * CoveredPixels::wordsPerRow;
    for (std::size_t word = firstWord; word <= lastWord; ++word) {
      const std::uint64_t mask = word == firstWord  ? firstMask
                                 : word == lastWord ? lastMask
                                                    : bitsBetween(0, bits);
      if (!visit(start + word, mask)) return;
    }
  }
}

}  // namespace detail::pixels

inline bool CoveredPixels::anyIn(const PageBox& box) const {
  bool any = false;
  detail::pixels::forEachWord(box, [this, &any](std::size_t word, std::uint64_t mask) {
    any = (bits_[word] & mask) != 0;
    return !any;
  });
  return any;
}

inline void CoveredPixels::cover(const PageBox& box) {
  detail::pixels::forEachWord(box, [this](std::size_t word, std::uint64_t mask) {
    bits_[word] |= mask;
    return true;
  });
}

}  // namespace craters::picture
