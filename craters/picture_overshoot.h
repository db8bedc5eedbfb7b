// The terms in which the nesting test rejected the crater that fails,
// written beside it.
#pragma once

#include "craters/picture_labels.h"
#include "craters/picture_view.h"
#include "craters/svg_writer.h"

namespace craters::picture {

// Nothing when no crater failed. Keeps clear of the crater numbers in
// `places` where it can.
void drawOvershoot(SvgWriter& svg, const View& view, const NumberLayout& places);

}  // namespace craters::picture
