// What the picture shows of the check, and where: each row's part in the
// nesting test, the square of the plane fitted to the plot, and the scale
// bar under it.
#pragma once

#include <cstdint>

#include "craters/crater_table.h"
#include "craters/picture_style.h"
#include "craters/svg_writer.h"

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

}  // namespace craters::picture
