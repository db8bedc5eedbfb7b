// The craters to scale: every row the check read, in the colour of its part
// in the nesting test, clipped to the view.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "craters/nesting_record.h"
#include "craters/picture/picture_labels.h"
#include "craters/picture/picture_style.h"
#include "craters/picture/picture_view.h"
#include "craters/picture/svg_writer.h"

namespace craters::picture {

// The most a crater adds to the plot: its circle with a title of seven
// integers (81 bytes of markup), and a cross of seven numbers (35 bytes).
inline constexpr std::size_t longestCraterMarkup = 81 + 7 * longestInteger + 35 + 7 * longestNumber;

// The fill and outline of `paint`, its line `unitsPerPixel` wide per pixel.
void writePaint(SvgWriter& svg, const Paint& paint, double unitsPerPixel);

// The plot's background and frame, under everything drawn in it.
void drawPlotFrame(SvgWriter& svg);
void drawPlot(SvgWriter& svg, const View& view);

namespace detail::plot {

// A crater whose circle would be too small to see is marked by a cross, at
// a width of its own however thin the circles are; it fits inside the first
// crater's marker.
inline constexpr double pointArm = 4;
inline constexpr double pointLine = 1.5;
inline constexpr double leastVisibleRadius = 2;
inline constexpr double markerLine = 2;
inline constexpr double markerHalo = 5;
static_assert(pointArm < firstMarkerRadius - markerHalo / 2, "a cross shows inside the marker");
// Up to this many circles are outlined at full width (see thinning).
inline constexpr double fullWidthCircles = 60;
inline constexpr double thinnestLine = 0.25;

inline void drawPoint(SvgWriter& svg, const View& view, const Crater& crater) {
  const double arm = view.units(pointArm);
  const double x = coordinate(crater.x);
  const double y = -coordinate(crater.y);
  svg.markup("<path d=\"M").number(x - arm).markup(" ").number(y).markup("H").number(x + arm);
  svg.markup("M").number(x).markup(" ").number(y - arm).markup("V").number(y + arm);
  svg.markup("\" stroke-width=\"").number(view.units(pointLine)).markup("\"/>\n");
}

// A circle of `pixels` radius around the crater's centre, as a path: the
// plot's circle elements are the craters themselves.
inline void writeRing(SvgWriter& svg, const View& view, const Crater& crater, double pixels) {
  const double radius = view.units(pixels);
  svg.markup("<path d=\"M").number(coordinate(crater.x) - radius).markup(" ");
  svg.number(-coordinate(crater.y)).markup("a").number(radius).markup(" ").number(radius);
  svg.markup(" 0 1 0 ").number(2 * radius).markup(" 0a").number(radius).markup(" ");
  svg.number(radius).markup(" 0 1 0 ").number(-2 * radius).markup(" 0\" stroke=\"");
}

// A first crater smaller than its marker gets the marker over everything:
// a ring in the first's colour on a broad ring of the background's, open in
// the middle, so that a crater marked at the same centre shows through.
inline void drawFirstMarker(SvgWriter& svg, const View& view) {
  const std::int16_t first = nestingRecord.first;
  if (!firstWasRead() || !CraterTable::holdsRow(first)) return;
  const Crater& crater = craterTable.row(first);
  if (radiusDrawn(crater) * view.pixelsPerUnit() >= firstMarkerRadius) return;
  svg.markup("<g id=\"first-marker\" fill=\"none\">\n");
  writeRing(svg, view, crater, firstMarkerRadius);
  svg.markup(backgroundColour).markup("\" stroke-width=\"").number(view.units(markerHalo));
  svg.markup("\"/>\n");
  writeRing(svg, view, crater, firstMarkerRadius);
  svg.markup(firstColour).markup("\" stroke-width=\"").number(view.units(markerLine));
  svg.markup("\"/>\n</g>\n");
}

// Each circle names its crater where a viewer shows an element's title, so
// that a number left out (see NumberLayout) is still there.
inline void drawCrater(SvgWriter& svg, const View& view, int row) {
  const Crater& crater = craterTable.row(row);
  svg.markup("<circle id=\"crater-").integer(row).markup("\" cx=\"").integer(crater.x);
  svg.markup("\" cy=\"").integer(-crater.y).markup("\" r=\"").integer(radiusDrawn(crater));
  svg.markup("\"><title>").integer(row).markup(": x = ").integer(crater.x).markup(", y = ");
  svg.integer(crater.y).markup(", r = ").integer(crater.r).markup("</title></circle>\n");
  const bool tiny = radiusDrawn(crater) * view.pixelsPerUnit() < leastVisibleRadius;
  if (tiny && roleOf(row) != Role::first) drawPoint(svg, view, crater);
}

inline void drawRole(SvgWriter& svg, const View& view, Role role, std::string_view id,
                     const Paint& paint, double lineScale = 1) {
  svg.markup("<g id=\"").markup(id).markup("\"");
  writePaint(svg, paint, view.units(lineScale));
  svg.markup(">\n");
  for (int row = 1; row <= craterCapacity; ++row) {
    if (roleOf(row) == role) drawCrater(svg, view, row);
  }
  svg.markup("</g>\n");
}

inline const Paint& paintOfFirst() {
  const NestingRecord& record = nestingRecord;
  const bool passed =
      CraterTable::holdsRow(record.first) && record.passed[static_cast<std::size_t>(record.first)];
  return passed ? firstPassedPaint : firstPaint;
}

// Many circles, as hundreds of nested craters are, would merge into one
// blot at full width: the lines of the table and of the passed craters get
// thinner as they grow in number.
inline double thinning() {
  int circles = 0;
  for (int row = 1; row <= craterCapacity; ++row) circles += roleOf(row) != Role::absent;
  return std::clamp(fullWidthCircles / std::max(circles, 1), thinnestLine, 1.0);
}

}  // namespace detail::plot

inline void writePaint(SvgWriter& svg, const Paint& paint, double unitsPerPixel) {
  svg.markup(" fill=\"").markup(paint.fill).markup("\"");
  if (paint.fill != noFill) svg.markup(" fill-opacity=\"").markup(firstOpacity).markup("\"");
  svg.markup(" stroke=\"").markup(paint.stroke).markup("\" stroke-width=\"");
  svg.number(paint.linePixels * unitsPerPixel).markup("\"");
}

inline void drawPlotFrame(SvgWriter& svg) {
  svg.markup("<rect x=\"").number(plotLeft).markup("\" y=\"").number(plotTop);
  svg.markup("\" width=\"").number(plotSize).markup("\" height=\"").number(plotSize);
  svg.markup("\" fill=\"").markup(plotColour).markup("\" stroke=\"").markup(frameColour);
  svg.markup("\"/>\n");
}

// The first crater last, filled but translucent, above the others, and its
// marker above all.
inline void drawPlot(SvgWriter& svg, const View& view) {
  svg.markup("<svg x=\"").number(plotLeft).markup("\" y=\"").number(plotTop);
  svg.markup("\" width=\"").number(plotSize).markup("\" height=\"").number(plotSize);
  svg.markup("\" viewBox=\"").number(view.left).markup(" ").number(view.top).markup(" ");
  svg.number(view.side).markup(" ").number(view.side).markup("\">\n");
  const double thinned = detail::plot::thinning();
  detail::plot::drawRole(svg, view, Role::table, "table", tablePaint, thinned);
  detail::plot::drawRole(svg, view, Role::passed, "passed", passedPaint, thinned);
  detail::plot::drawRole(svg, view, Role::failed, "failed", failedPaint);
  detail::plot::drawRole(svg, view, Role::first, "first", detail::plot::paintOfFirst());
  detail::plot::drawFirstMarker(svg, view);
  svg.markup("</svg>\n");
}

}  // namespace craters::picture
