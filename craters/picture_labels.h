// Where texts go on the page: the crater numbers above their circles, none
// written over another.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "craters/crater_table.h"
#include "craters/picture_view.h"
#include "craters/svg_writer.h"

namespace craters::picture {

// Characters of UTF-8 text, for estimating its width.
std::size_t characterCount(std::string_view utf8);

// A rectangle of the page, in pixels.
struct PageBox {
  double left;
  double right;
  double top;
  double bottom;

  bool overlaps(const PageBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool insidePlot() const {
    return left >= plotLeft && right <= plotRight && top >= plotTop && bottom <= plotBottom;
  }
};

// Where numbers already stand, so that none is written over another: a
// number that would overlap one placed before it is left out.
class NumberPlaces {
 public:
  bool claim(double x, double baseline, int row);
  bool clear(const PageBox& box) const;

 private:
  std::array<PageBox, craterCapacity> boxes_{};
  std::size_t count_ = 0;
};

// The craters the test saw claim their places first, the failed one before
// all others.
void drawCraterNumbers(SvgWriter& svg, const View& view, NumberPlaces& places);

}  // namespace craters::picture
