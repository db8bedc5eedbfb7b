// The craters to scale: every row the check read, in the colour of its part
// in the nesting test, clipped to the view.
#pragma once

#include "craters/picture_style.h"
#include "craters/picture_view.h"
#include "craters/svg_writer.h"

namespace craters::picture {

// The fill and outline of `paint`, its line `unitsPerPixel` wide per pixel.
void writePaint(SvgWriter& svg, const Paint& paint, double unitsPerPixel);

void drawPlot(SvgWriter& svg, const View& view);

}  // namespace craters::picture
