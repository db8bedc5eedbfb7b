// The terms in which the nesting test rejected the crater that fails,
// written beside it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "craters/nesting.h"
#include "craters/nesting_record.h"
#include "craters/picture/picture_labels.h"
#include "craters/picture/picture_view.h"
#include "craters/picture/svg_writer.h"

namespace craters::picture {

// Nothing when no crater failed. Keeps clear of the crater numbers in
// `places` where it can.
void drawOvershoot(SvgWriter& svg, const View& view, const NumberLayout& places);

namespace detail::overshoot {

inline constexpr double overshootLineHeight = 15;
inline constexpr double overshootGap = 8;
inline constexpr int overshootLines = 3;
inline constexpr double overshootDescent = 4;
inline constexpr double haloWidth = 4;

// The nesting test's tolerance in crater units.
inline constexpr double tolerance = static_cast<double>(toleranceThousandths) / thousandthsPerUnit;

// The terms in which the nesting test rejects the failed crater: the
// distance of the centres d, n = dx² + dy², and the reach
// D = 1000 · (r[c] − r[first]) + 1, the thousandths it may span.
struct Overshoot {
  std::int16_t first;
  std::int16_t failed;
  double innerEdge;      // d + r[first]
  double outerEdge;      // r[c] + 0.001
  std::int64_t scaledN;  // 10⁶ · n
  std::int64_t reach;

  static Overshoot of(const NestingRecord& record) {
    const Crater& outer = craterTable.row(record.notNested);
    const Crater& inner = craterTable.row(record.first);
    const std::int64_t n = squaredDistance(outer, inner);
    const double distance = std::sqrt(static_cast<double>(n));
    return {record.first,        record.notNested,         distance + inner.r,
            outer.r + tolerance, scaledSquaredDistance(n), reachOf(outer.r, inner.r)};
  }
};

// Line `line` of the overshoot, to the SVG writer or to a LineWidth: the
// measured values as the tolerance reads them, the exact integers the test
// compares, and what those integers are.
template <typename Out>
void writeOvershootLine(Out& out, const Overshoot& overshoot, int line) {
  if (line == 0) {
    out.text("d + r[").integer(overshoot.first).text("] = ").sixDecimals(overshoot.innerEdge);
    out.text(" > r[").integer(overshoot.failed).text("] + 0.001 = ");
    out.sixDecimals(overshoot.outerEdge);
  } else if (line == 1) {
    out.text("10⁶·n = ").integer(overshoot.scaledN);
    if (overshoot.reach < 0) {
      out.text(", D = ").integer(overshoot.reach).text(" < 0");
    } else {
      out.text(" > D² = ").integer(overshoot.reach * overshoot.reach);
    }
  } else {
    out.text("n = dx² + dy², D = 1000·(r[").integer(overshoot.failed).text("] − r[");
    out.integer(overshoot.first).text("]) + 1");
  }
}

// How wide a line of label text will be, estimated before it is written.
class LineWidth {
 public:
  LineWidth& text(std::string_view utf8) {
    characters_ += characterCount(utf8);
    return *this;
  }
  LineWidth& integer(long long value) {
    NumberText room;
    characters_ += integerText(value, room).size();
    return *this;
  }
  LineWidth& sixDecimals(double value) {
    NumberText room;
    characters_ += sixDecimalsText(value, room).size();
    return *this;
  }
  double pixels() const { return characterWidth * labelSize * static_cast<double>(characters_); }

 private:
  std::size_t characters_ = 0;
};

inline double overshootWidth(const Overshoot& overshoot) {
  double widest = 0;
  for (int line = 0; line < overshootLines; ++line) {
    LineWidth width;
    writeOvershootLine(width, overshoot, line);
    widest = std::max(widest, width.pixels());
  }
  return widest;
}

inline void writeOvershootLines(SvgWriter& svg, const Overshoot& overshoot, double x, double y) {
  for (int line = 0; line < overshootLines; ++line) {
    svg.markup("<text x=\"").number(x).markup("\" y=\"").number(y + line * overshootLineHeight);
    svg.markup("\">");
    writeOvershootLine(svg, overshoot, line);
    svg.markup("</text>\n");
  }
}

enum class Anchor { start, middle, end };

inline std::string_view nameOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::start:
      return "start";
    case Anchor::middle:
      return "middle";
    default:
      return "end";
  }
}

// Where the overshoot's lines go: the first baseline and how the lines
// hang from it.
struct Placement {
  double x;
  double y;
  Anchor anchor;

  PageBox box(double width) const {
    const double left = anchor == Anchor::start ? x
                        : anchor == Anchor::end ? x - width
                                                : x - width / 2;
    return {left, left + width, y - labelSize,
            y + (overshootLines - 1) * overshootLineHeight + overshootDescent};
  }
};

// Beside the failed circle: right of it, left of it, above its number or
// below it, the first of these inside the plot and clear of the craters'
// numbers, else the first inside the plot; the plot's upper left corner
// when none is.
inline Placement overshootPlacement(const View& view, const Crater& failed, double width,
                                    const NumberLayout& places) {
  const double x = coordinate(failed.x);
  const double y = coordinate(failed.y);
  const double radius = radiusDrawn(failed);
  const double height = (overshootLines - 1) * overshootLineHeight + overshootDescent;
  const double besideY =
      std::clamp(view.pageY(y) - overshootLineHeight, plotTop + labelSize, plotBottom - height);
  const double middle = std::clamp(view.pageX(x), plotLeft + width / 2, plotRight - width / 2);
  const Placement candidates[] = {
      {view.pageX(x + radius) + overshootGap, besideY, Anchor::start},
      {view.pageX(x - radius) - overshootGap, besideY, Anchor::end},
      {middle, view.pageY(y + radius) - numberSize - overshootGap - height, Anchor::middle},
      {middle, view.pageY(y - radius) + overshootGap + labelSize, Anchor::middle}};
  for (const Placement& candidate : candidates) {
    if (candidate.box(width).insidePlot() && places.clear(candidate.box(width))) return candidate;
  }
  for (const Placement& candidate : candidates) {
    if (candidate.box(width).insidePlot()) return candidate;
  }
  return {plotLeft + overshootGap, plotTop + 2 * overshootGap, Anchor::start};
}

}  // namespace detail::overshoot

// The lines twice: first as a broad halo in the background colour, then
// over it, so that they stay legible across the circles beneath.
inline void drawOvershoot(SvgWriter& svg, const View& view, const NumberLayout& places) {
  if (nestingRecord.notNested == noCrater) return;
  const detail::overshoot::Overshoot overshoot = detail::overshoot::Overshoot::of(nestingRecord);
  const detail::overshoot::Placement at =
      detail::overshoot::overshootPlacement(view, craterTable.row(overshoot.failed),
                                            detail::overshoot::overshootWidth(overshoot), places);
  svg.markup("<g id=\"overshoot\" font-size=\"").number(labelSize).markup("\" text-anchor=\"");
  svg.markup(detail::overshoot::nameOf(at.anchor)).markup("\">\n");
  svg.markup("<g fill=\"").markup(backgroundColour).markup("\" stroke=\"").markup(backgroundColour);
  svg.markup("\" stroke-width=\"").number(detail::overshoot::haloWidth);
  svg.markup("\" stroke-linejoin=\"round\">\n");
  detail::overshoot::writeOvershootLines(svg, overshoot, at.x, at.y);
  svg.markup("</g>\n<g fill=\"").markup(failedColour).markup("\">\n");
  detail::overshoot::writeOvershootLines(svg, overshoot, at.x, at.y);
  svg.markup("</g>\n</g>\n");
}

}  // namespace craters::picture
