#include "craters/picture_labels.h"

#include <algorithm>
#include <numbers>

#include "craters/nesting_record.h"

namespace craters::picture {
namespace {

constexpr double numberGap = 3;
// A leader line takes a number this much farther out at each try, up to
// leaderSteps times.
constexpr double leaderStep = 14;
constexpr int leaderSteps = 3;
constexpr double leaderWidth = 0.75;
constexpr double numberHalo = 3;
constexpr std::string_view asideTitle = "Номера вне рисунка: ";
constexpr std::string_view asideSeparator = ", ";

// Above, below, right, left, then the four diagonals: (x, y) on the page,
// y downwards.
constexpr std::array<std::array<double, 2>, 8> directions = {
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

double digitsOf(int row) { return row < 10 ? 1 : row < 100 ? 2 : 3; }

double halfWidth(int row) { return digitsOf(row) * characterWidth * numberSize / 2; }

// The box of a number whose baseline's middle is at (x, y).
PageBox boxAt(double x, double y, int row) {
  return {x - halfWidth(row), x + halfWidth(row), y - numberSize, y};
}

// A crater as the page shows it: its centre and its radius in pixels, the
// first one's at least its marker's.
struct Disc {
  double x;
  double y;
  double radius;
};

Disc discOf(const View& view, int row) {
  const Crater& crater = craterTable.row(row);
  double radius = radiusDrawn(crater) * view.pixelsPerUnit();
  if (roleOf(row) == Role::first) radius = std::max(radius, firstMarkerRadius);
  return {view.pageX(coordinate(crater.x)), view.pageY(coordinate(crater.y)), radius};
}

// The number `distance` pixels from the disc's edge in `direction`, outwards
// or (`inwards`) towards the centre, its box touching that point with its
// nearest side or corner.
NumberLabel labelAt(const Disc& disc, const std::array<double, 2>& direction, double distance,
                    bool inwards, int row) {
  const double length = direction[0] != 0 && direction[1] != 0 ? std::numbers::sqrt2 : 1;
  const double side = inwards ? -1 : 1;
  const double edgeX = disc.x + direction[0] / length * disc.radius;
  const double edgeY = disc.y + direction[1] / length * disc.radius;
  const double pointX = edgeX + side * direction[0] / length * distance;
  const double pointY = edgeY + side * direction[1] / length * distance;
  const double x = pointX + side * direction[0] * halfWidth(row);
  const double y = pointY + numberSize / 2 + side * direction[1] * numberSize / 2;
  return {NumberSpot::beside, x, y, edgeX, edgeY};
}

template <typename Visit>
void forEachAside(const NumberLayout& layout, Visit visit) {
  const double titleWidth =
      characterWidth * labelSize * static_cast<double>(characterCount(asideTitle));
  const double entryWidth =
      characterWidth * labelSize * static_cast<double>(asideSeparator.size() + 3);
  int line = 0;
  double x = plotLeft + titleWidth;
  bool lineEmpty = true;
  for (int row = 1; row <= craterCapacity; ++row) {
    if (layout.of(row).spot != NumberSpot::aside) continue;
    if (x + entryWidth > plotRight) {
      ++line;
      x = plotLeft;
      lineEmpty = true;
    }
    visit(row, line, lineEmpty);
    x += entryWidth;
    lineEmpty = false;
  }
}

// The numbers that stand in the plot, of the listed craters or of the rest.
void drawNumberGroup(SvgWriter& svg, const NumberLayout& layout, bool listed) {
  for (int row = 1; row <= craterCapacity; ++row) {
    const NumberLabel& label = layout.of(row);
    const bool inPlot = label.spot == NumberSpot::beside || label.spot == NumberSpot::leader;
    if (!inPlot || (roleOf(row) != Role::table) != listed) continue;
    svg.markup("<text x=\"").number(label.x).markup("\" y=\"").number(label.y).markup("\">");
    svg.integer(row).markup("</text>\n");
  }
}

}  // namespace

void drawLeaders(SvgWriter& svg, const NumberLayout& layout) {
  bool started = false;
  for (int row = 1; row <= craterCapacity; ++row) {
    const NumberLabel& label = layout.of(row);
    if (label.spot != NumberSpot::leader) continue;
    if (!started) {
      svg.markup("<path id=\"leaders\" fill=\"none\" stroke=\"").markup(inkColour);
      svg.markup("\" stroke-width=\"").number(leaderWidth).markup("\" d=\"");
      started = true;
    }
    const PageBox box = boxAt(label.x, label.y, row);
    const double toX = std::clamp(label.fromX, box.left, box.right);
    const double toY = std::clamp(label.fromY, box.top, box.bottom);
    svg.markup("M").number(label.fromX).markup(" ").number(label.fromY);
    svg.markup("L").number(toX).markup(" ").number(toY);
  }
  if (started) svg.markup("\"/>\n");
}

std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

NumberLayout::NumberLayout(const View& view) {
  const NestingRecord& record = nestingRecord;
  // Nothing is written over the first crater's marker.
  if (firstWasRead() && CraterTable::holdsRow(record.first)) {
    const Disc first = discOf(view, record.first);
    if (first.radius == firstMarkerRadius) {
      claim({first.x - first.radius, first.x + first.radius, first.y - first.radius,
             first.y + first.radius});
    }
  }
  for (const Role role : {Role::failed, Role::first, Role::passed}) {
    for (int row = 1; row <= craterCapacity; ++row) {
      if (roleOf(row) == role) placeListed(view, row);
    }
  }
  for (int row = 1; row <= craterCapacity; ++row) {
    if (roleOf(row) == Role::table) placeTable(view, row);
  }
}

bool NumberLayout::clear(const PageBox& box) const { return !covered_.anyIn(box); }

bool NumberLayout::claim(const PageBox& box) {
  if (!clear(box)) return false;
  covered_.cover(box);
  return true;
}

bool NumberLayout::tryPlace(const NumberLabel& tried, int row, bool led) {
  const PageBox box = boxAt(tried.x, tried.y, row);
  if (!box.insidePlot() || !claim(box)) return false;
  NumberLabel& label = labels_[static_cast<std::size_t>(row)];
  label = tried;
  if (led) label.spot = NumberSpot::leader;
  return true;
}

// Beside the circle in any of the directions, else as near as a leader line
// reaches, outside the circle or inside it, else aside.
void NumberLayout::placeListed(const View& view, int row) {
  const Disc disc = discOf(view, row);
  for (int step = 0; step <= leaderSteps; ++step) {
    const double distance = numberGap + step * leaderStep;
    for (const auto& direction : directions) {
      if (tryPlace(labelAt(disc, direction, distance, false, row), row, step != 0)) return;
    }
    // Inside a disc too small to hold the number there, a place inwards is
    // one outwards on the other side, tried already.
    if (2 * disc.radius < distance + numberSize) continue;
    for (const auto& direction : directions) {
      if (tryPlace(labelAt(disc, direction, distance, true, row), row, true)) return;
    }
  }
  labels_[static_cast<std::size_t>(row)].spot = NumberSpot::aside;
}

// Above the circle, and only where no other number stands.
void NumberLayout::placeTable(const View& view, int row) {
  static_cast<void>(
      tryPlace(labelAt(discOf(view, row), directions[0], numberGap, false, row), row, false));
}

int NumberLayout::asideLines() const {
  int lines = 0;
  forEachAside(*this, [&lines](int, int line, bool) { lines = line + 1; });
  return lines;
}

// In pixels, not in crater units: text at a crater scale of a few units
// would be too small for some renderers to draw. A halo in the background
// colour keeps each number legible across the circles beneath.
void drawCraterNumbers(SvgWriter& svg, const NumberLayout& layout) {
  svg.markup("<g id=\"numbers\" font-size=\"").number(numberSize);
  svg.markup("\" text-anchor=\"middle\" stroke=\"").markup(backgroundColour);
  svg.markup("\" stroke-width=\"").number(numberHalo);
  svg.markup(
      "\" stroke-linejoin=\"round\" paint-order=\"stroke\">\n<g id=\"listed-numbers\" fill=\"");
  svg.markup(inkColour).markup("\">\n");
  drawNumberGroup(svg, layout, true);
  svg.markup("</g>\n<g id=\"table-numbers\" fill=\"").markup(tableNumberColour).markup("\">\n");
  drawNumberGroup(svg, layout, false);
  svg.markup("</g>\n</g>\n");
}

void drawAsideNumbers(SvgWriter& svg, const NumberLayout& layout, double baseline) {
  if (layout.asideLines() == 0) return;
  svg.markup("<g id=\"aside-numbers\" font-size=\"").number(labelSize).markup("\" fill=\"");
  svg.markup(inkColour).markup("\">\n<text x=\"").number(plotLeft).markup("\" y=\"");
  svg.number(baseline).markup("\">").markup(asideTitle);
  forEachAside(layout, [&svg, baseline](int row, int line, bool lineStart) {
    if (lineStart && line != 0) {
      svg.markup("</text>\n<text x=\"").number(plotLeft).markup("\" y=\"");
      svg.number(baseline + line * noteLineHeight).markup("\">");
    }
    if (!lineStart) svg.markup(asideSeparator);
    svg.markup("<tspan>").integer(row).markup("</tspan>");
  });
  svg.markup("</text>\n</g>\n");
}

}  // namespace craters::picture
