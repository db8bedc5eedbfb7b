// The plot's pixels as a page of boxes: which of them texts already cover.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "craters/picture_style.h"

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

}  // namespace craters::picture
