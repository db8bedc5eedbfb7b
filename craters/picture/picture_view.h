// What the picture shows of the check, and where: each row's part in the
// nesting test, the square of the plane fitted to the plot, and the scale
// bar under it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "craters/crater_table.h"
#include "craters/nesting_record.h"
#include "craters/picture/picture_style.h"
#include "craters/picture/svg_writer.h"

namespace craters::picture {

enum class Role { absent, table, first, passed, failed };

// The rows the check read: none before the table was read in full.
int rowsRead();
bool firstWasRead();
Role roleOf(int row);

// A negative radius is drawn as a point.
inline int radiusDrawn(const Crater& crater) { return crater.r < 0 ? 0 : crater.r; }
inline double coordinate(std::int16_t value) { return static_cast<double>(value); }

// The square of the plane the plot shows, in the plot's own units: crater
// units with y downwards, so that a crater's circle has its values as they
// were read and only y changes sign.
struct View {
  double left = 0;
  double top = 0;
  double side = 0;

  double pixelsPerUnit() const { return plotSize / side; }
  double units(double pixels) const { return pixels / pixelsPerUnit(); }
  double pageX(double x) const { return plotLeft + (x - left) * pixelsPerUnit(); }
  double pageY(double y) const { return plotTop + (-y - top) * pixelsPerUnit(); }
};

// The listed craters fill the view; without any, the table does; without a
// table, the origin is shown.
View fittedView();

void drawScaleBar(SvgWriter& svg, const View& view);

namespace detail::view {

// Room around the fitted craters as a share of their extent, and the least
// half-width of the view in crater units, so that a lone point still shows.
inline constexpr double viewMargin = 0.06;
inline constexpr double leastHalfView = 5;

inline constexpr double scaleBarTarget = 150;  // the longest the scale bar may be
inline constexpr double tickLength = 5;

// A box in crater units, y upwards.
struct Extent {
  double minX = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void cover(const Crater& crater) {
    const int r = radiusDrawn(crater);
    minX = std::min(minX, coordinate(crater.x) - r);
    maxX = std::max(maxX, coordinate(crater.x) + r);
    minY = std::min(minY, coordinate(crater.y) - r);
    maxY = std::max(maxY, coordinate(crater.y) + r);
  }
  bool empty() const { return minX > maxX; }
};

// A round length in crater units (1, 2 or 5 times a power of ten) that
// spans at most scaleBarTarget pixels. The power of ten is reached by
// multiplying and dividing by ten, never through pow, whose last bit may
// differ between libraries: every platform draws the same bar.
inline double scaleBarUnits(const View& view) {
  const double target = view.units(scaleBarTarget);
  double decade = 1;
  while (decade * 10 <= target) decade *= 10;
  while (decade > target) decade /= 10;
  for (const double step : {5.0, 2.0}) {
    if (decade * step <= target) return decade * step;
  }
  return decade;
}

}  // namespace detail::view

inline int rowsRead() {
  if (nestingRecord.stage == NestingStage::tableUnread) return 0;
  return std::clamp<int>(craterCount, 0, craterCapacity);
}

inline bool firstWasRead() { return nestingRecord.stage == NestingStage::firstRead; }

inline Role roleOf(int row) {
  const NestingRecord& record = nestingRecord;
  if (firstWasRead() && row == record.first) return Role::first;
  if (row == record.notNested) return Role::failed;
  if (record.passed[static_cast<std::size_t>(row)]) return Role::passed;
  return row <= rowsRead() ? Role::table : Role::absent;
}

inline View fittedView() {
  detail::view::Extent listed;
  detail::view::Extent drawn;
  for (int row = 1; row <= craterCapacity; ++row) {
    const Role role = roleOf(row);
    if (role == Role::absent) continue;
    drawn.cover(craterTable.row(row));
    if (role != Role::table) listed.cover(craterTable.row(row));
  }
  detail::view::Extent fitted = listed.empty() ? drawn : listed;
  if (fitted.empty()) fitted.cover(Crater{});
  const double extent = std::max(fitted.maxX - fitted.minX, fitted.maxY - fitted.minY);
  const double half =
      std::max(extent * (0.5 + detail::view::viewMargin), detail::view::leastHalfView);
  const double centreX = (fitted.minX + fitted.maxX) / 2;
  const double centreY = (fitted.minY + fitted.maxY) / 2;
  return {centreX - half, -centreY - half, 2 * half};
}

inline void drawScaleBar(SvgWriter& svg, const View& view) {
  using detail::view::tickLength;
  const double length = detail::view::scaleBarUnits(view);
  const double end = plotLeft + length * view.pixelsPerUnit();
  const double y = scaleBarBaseline - labelSize;
  svg.markup("<g id=\"scale\" font-size=\"").number(labelSize).markup("\" fill=\"");
  svg.markup(inkColour).markup("\">\n<path d=\"M").number(plotLeft).markup(" ");
  svg.number(y - tickLength).markup("V").number(y).markup("H").number(end).markup("V");
  svg.number(y - tickLength).markup("\" fill=\"none\" stroke=\"").markup(inkColour);
  svg.markup("\" stroke-width=\"1.5\"/>\n");
  svg.markup("<text x=\"").number(end + 2 * tickLength).markup("\" y=\"").number(y + 4);
  svg.markup("\">").number(length).markup(" (единицы координат)</text>\n</g>\n");
}

}  // namespace craters::picture
