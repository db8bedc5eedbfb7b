// The craters to scale: every row the check read, in the colour of its part
// in the nesting test, clipped to the view.
#pragma once

#include <cstddef>

#include "craters/picture_style.h"
#include "craters/picture_view.h"
#include "craters/svg_writer.h"

namespace craters::picture {

// The most a crater adds to the plot: its circle with a title of seven
// integers (81 bytes of markup), and a cross of seven numbers (35 bytes).
inline constexpr std::size_t longestCraterMarkup = 81 + 7 * longestInteger + 35 + 7 * longestNumber;

// The fill and outline of `paint`, its line `unitsPerPixel` wide per pixel.
void writePaint(SvgWriter& svg, const Paint& paint, double unitsPerPixel);

// The plot's background and frame, under everything drawn in it.
void drawPlotFrame(SvgWriter& svg);
void drawPlot(SvgWriter& svg, const View& view);

}  // namespace craters::picture
