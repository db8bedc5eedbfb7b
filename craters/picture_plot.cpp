#include "craters/picture_plot.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "craters/nesting_record.h"

namespace craters::picture {
namespace {

// A crater whose circle would be too small to see is marked by a cross.
constexpr double pointArm = 4;
constexpr double leastVisibleRadius = 2;
// Up to this many circles are outlined at full width (see thinning).
constexpr double fullWidthCircles = 60;
constexpr double thinnestLine = 0.25;

void drawPoint(SvgWriter& svg, const View& view, const Crater& crater) {
  const double arm = view.units(pointArm);
  const double x = coordinate(crater.x);
  const double y = -coordinate(crater.y);
  svg.markup("<path d=\"M").number(x - arm).markup(" ").number(y).markup("H").number(x + arm);
  svg.markup("M").number(x).markup(" ").number(y - arm).markup("V").number(y + arm);
  svg.markup("\"/>\n");
}

// Each circle names its crater where a viewer shows an element's title, so
// that a number left out above it (see NumberPlaces) is still there.
void drawCrater(SvgWriter& svg, const View& view, int row) {
  const Crater& crater = craterTable.row(row);
  svg.markup("<circle id=\"crater-").integer(row).markup("\" cx=\"").integer(crater.x);
  svg.markup("\" cy=\"").integer(-crater.y).markup("\" r=\"").integer(radiusDrawn(crater));
  svg.markup("\"><title>").integer(row).markup(": x = ").integer(crater.x).markup(", y = ");
  svg.integer(crater.y).markup(", r = ").integer(crater.r).markup("</title></circle>\n");
  if (radiusDrawn(crater) * view.pixelsPerUnit() < leastVisibleRadius) {
    drawPoint(svg, view, crater);
  }
}

void drawRole(SvgWriter& svg, const View& view, Role role, std::string_view id, const Paint& paint,
              double lineScale = 1) {
  svg.markup("<g id=\"").markup(id).markup("\"");
  writePaint(svg, paint, view.units(lineScale));
  svg.markup(">\n");
  for (int row = 1; row <= craterCapacity; ++row) {
    if (roleOf(row) == role) drawCrater(svg, view, row);
  }
  svg.markup("</g>\n");
}

const Paint& paintOfFirst() {
  const NestingRecord& record = nestingRecord;
  const bool passed =
      CraterTable::holdsRow(record.first) && record.passed[static_cast<std::size_t>(record.first)];
  return passed ? firstPassedPaint : firstPaint;
}

// Many circles, as hundreds of nested craters are, would merge into one
// blot at full width: the lines of the table and of the passed craters get
// thinner as they grow in number.
double thinning() {
  int circles = 0;
  for (int row = 1; row <= craterCapacity; ++row) circles += roleOf(row) != Role::absent;
  return std::clamp(fullWidthCircles / std::max(circles, 1), thinnestLine, 1.0);
}

}  // namespace

void writePaint(SvgWriter& svg, const Paint& paint, double unitsPerPixel) {
  svg.markup(" fill=\"").markup(paint.fill).markup("\"");
  if (paint.fill != noFill) svg.markup(" fill-opacity=\"").markup(firstOpacity).markup("\"");
  svg.markup(" stroke=\"").markup(paint.stroke).markup("\" stroke-width=\"");
  svg.number(paint.linePixels * unitsPerPixel).markup("\"");
}

// The first crater last, filled but translucent, above the others.
void drawPlot(SvgWriter& svg, const View& view) {
  svg.markup("<rect x=\"").number(plotLeft).markup("\" y=\"").number(plotTop);
  svg.markup("\" width=\"").number(plotSize).markup("\" height=\"").number(plotSize);
  svg.markup("\" fill=\"").markup(plotColour).markup("\" stroke=\"").markup(frameColour);
  svg.markup("\"/>\n");
  svg.markup("<svg x=\"").number(plotLeft).markup("\" y=\"").number(plotTop);
  svg.markup("\" width=\"").number(plotSize).markup("\" height=\"").number(plotSize);
  svg.markup("\" viewBox=\"").number(view.left).markup(" ").number(view.top).markup(" ");
  svg.number(view.side).markup(" ").number(view.side).markup("\">\n");
  const double thinned = thinning();
  drawRole(svg, view, Role::table, "table", tablePaint, thinned);
  drawRole(svg, view, Role::passed, "passed", passedPaint, thinned);
  drawRole(svg, view, Role::failed, "failed", failedPaint);
  drawRole(svg, view, Role::first, "first", paintOfFirst());
  svg.markup("</svg>\n");
}

}  // namespace craters::picture
