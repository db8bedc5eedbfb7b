#include "craters/picture_labels.h"

#include <algorithm>

namespace craters::picture {
namespace {

constexpr double numberGap = 3;

// Numbers are drawn in pixels, above each circle, where they fall inside
// the plot: text at a crater scale of a few units would be too small for
// some renderers to draw.
void drawNumbers(SvgWriter& svg, const View& view, NumberPlaces& places, Role role) {
  for (int row = 1; row <= craterCapacity; ++row) {
    if (roleOf(row) != role) continue;
    const Crater& crater = craterTable.row(row);
    const double x = view.pageX(coordinate(crater.x));
    const double y = view.pageY(coordinate(crater.y) + radiusDrawn(crater)) - numberGap;
    const bool inside =
        x >= plotLeft && x <= plotRight && y >= plotTop + numberSize && y <= plotBottom;
    if (!inside || !places.claim(x, y, row)) continue;
    svg.markup("<text x=\"").number(x).markup("\" y=\"").number(y).markup("\">");
    svg.integer(row).markup("</text>\n");
  }
}

}  // namespace

std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool NumberPlaces::claim(double x, double baseline, int row) {
  const double digits = row < 10 ? 1 : row < 100 ? 2 : 3;
  const double half = digits * characterWidth * numberSize / 2;
  const PageBox box{x - half, x + half, baseline - numberSize, baseline};
  if (!clear(box)) return false;
  boxes_[count_++] = box;
  return true;
}

bool NumberPlaces::clear(const PageBox& box) const {
  return std::none_of(boxes_.begin(), boxes_.begin() + static_cast<std::ptrdiff_t>(count_),
                      [&box](const PageBox& placed) { return box.overlaps(placed); });
}

void drawCraterNumbers(SvgWriter& svg, const View& view, NumberPlaces& places) {
  svg.markup("<g id=\"numbers\" font-size=\"").number(numberSize);
  svg.markup("\" text-anchor=\"middle\">\n<g fill=\"").markup(inkColour).markup("\">\n");
  for (const Role role : {Role::failed, Role::first, Role::passed}) {
    drawNumbers(svg, view, places, role);
  }
  svg.markup("</g>\n<g fill=\"").markup(tableNumberColour).markup("\">\n");
  drawNumbers(svg, view, places, Role::table);
  svg.markup("</g>\n</g>\n");
}

}  // namespace craters::picture
