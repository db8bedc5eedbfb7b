// Where the crater numbers go, none written over another: every crater the
// nesting test saw has its number beside its circle, out along a leader line
// where that is taken, or in the list under the picture; the other craters'
// numbers stand only where room is left.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "craters/crater_table.h"
#include "craters/nesting_record.h"
#include "craters/picture/picture_pixels.h"
#include "craters/picture/picture_style.h"
#include "craters/picture/picture_view.h"
#include "craters/picture/svg_writer.h"

namespace craters::picture {

// Characters of UTF-8 text, for estimating its width.
std::size_t characterCount(std::string_view utf8);

enum class NumberSpot : std::uint8_t { none, beside, leader, aside };

// A crater's number: the middle of its baseline, and for a leader the point
// on the circle the line starts from.
struct NumberLabel {
  NumberSpot spot = NumberSpot::none;
  double x = 0;
  double y = 0;
  double fromX = 0;
  double fromY = 0;
};

// The first listed crater, however small, is drawn as a ring at least this
// wide in pixels, so that it shows and a crater marked inside it still does.
inline constexpr double firstMarkerRadius = 8;

class NumberLayout {
 public:
  // Places every number for `view`: the failed crater's first, then the
  // first listed one's, the passed ones', and last the table's.
  explicit NumberLayout(const View& view);

  const NumberLabel& of(int row) const { return labels_[static_cast<std::size_t>(row)]; }
  bool clear(const PageBox& box) const;
  // Lines of the list under the picture: 0 when every number found a place.
  int asideLines() const;

 private:
  bool claim(const PageBox& box);
  // Takes `tried` for the row's number if its box is free and in the plot.
  bool tryPlace(const NumberLabel& tried, int row, bool led);
  void placeListed(const View& view, int row);
  void placeTable(const View& view, int row);

  std::array<NumberLabel, craterCapacity + 1> labels_{};
  CoveredPixels covered_;
};

// The lines out to numbers set apart from their craters, drawn under the
// craters, so that no line crosses the first one's marker or a cross.
void drawLeaders(SvgWriter& svg, const NumberLayout& layout);
void drawCraterNumbers(SvgWriter& svg, const NumberLayout& layout);

// The numbers that found no place in the plot, from `baseline` down.
void drawAsideNumbers(SvgWriter& svg, const NumberLayout& layout, double baseline);

// The notes under the legend: how far a list that could not be read was
// read, and the numbers that found no place in the plot.
inline constexpr double firstNoteBaseline = legendBaseline + 24;
inline constexpr double noteLineHeight = 16;

// The most a crater's number adds to the page: a text element of two
// numbers and an integer (24 bytes of markup) with a leader of four numbers
// (4 bytes), or an entry of the list aside (17 bytes) that starts a line of
// its own (24 bytes and two numbers).
inline constexpr std::size_t longestNumberMarkup =
    std::max(24 + 2 * longestNumber + longestInteger + 4 + 4 * longestNumber,
             17 + longestInteger + 24 + 2 * longestNumber);

namespace detail::labels {

inline constexpr double numberGap = 3;
// A leader line takes a number this much farther out at each try, up to
// leaderSteps times.
inline constexpr double leaderStep = 14;
inline constexpr int leaderSteps = 3;
inline constexpr double leaderWidth = 0.75;
inline constexpr double numberHalo = 3;
inline constexpr std::string_view asideTitle = "Номера вне рисунка: ";
inline constexpr std::string_view asideSeparator = ", ";

// Above, below, right, left, then the four diagonals: (x, y) on the page,
// y downwards.
inline constexpr std::array<std::array<double, 2>, 8> directions = {
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

inline double digitsOf(int row) { return row < 10 ? 1 : row < 100 ? 2 : 3; }

inline double halfWidth(int row) { return digitsOf(row) * characterWidth * numberSize / 2; }

// The box of a number whose baseline's middle is at (x, y).
inline PageBox boxAt(double x, double y, int row) {
  return {x - halfWidth(row), x + halfWidth(row), y - numberSize, y};
}

// A crater as the page shows it: its centre and its radius in pixels, the
// first one's at least its marker's.
struct Disc {
  double x;
  double y;
  double radius;
};

inline Disc discOf(const View& view, int row) {
  const Crater& crater = craterTable.row(row);
  double radius = radiusDrawn(crater) * view.pixelsPerUnit();
  if (roleOf(row) == Role::first) radius = std::max(radius, firstMarkerRadius);
  return {view.pageX(coordinate(crater.x)), view.pageY(coordinate(crater.y)), radius};
}

// The number `distance` pixels from the disc's edge in `direction`, outwards
// or (`inwards`) towards the centre, its box touching that point with its
// nearest side or corner.
inline NumberLabel labelAt(const Disc& disc, const std::array<double, 2>& direction,
                           double distance, bool inwards, int row) {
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
inline void drawNumberGroup(SvgWriter& svg, const NumberLayout& layout, bool listed) {
  for (int row = 1; row <= craterCapacity; ++row) {
    const NumberLabel& label = layout.of(row);
    const bool inPlot = label.spot == NumberSpot::beside || label.spot == NumberSpot::leader;
    if (!inPlot || (roleOf(row) != Role::table) != listed) continue;
    svg.markup("<text x=\"").number(label.x).markup("\" y=\"").number(label.y).markup("\">");
    svg.integer(row).markup("</text>\n");
  }
}

}  // namespace detail::labels

inline void drawLeaders(SvgWriter& svg, const NumberLayout& layout) {
  bool started = false;
  for (int row = 1; row <= craterCapacity; ++row) {
    const NumberLabel& label = layout.of(row);
    if (label.spot != NumberSpot::leader) continue;
    if (!started) {
      svg.markup("<path id=\"leaders\" fill=\"none\" stroke=\"").markup(inkColour);
      svg.markup("\" stroke-width=\"").number(detail::labels::leaderWidth).markup("\" d=\"");
      started = true;
    }
    const PageBox box = detail::labels::boxAt(label.x, label.y, row);
    const double toX = std::clamp(label.fromX, box.left, box.right);
    const double toY = std::clamp(label.fromY, box.top, box.bottom);
    svg.markup("M").number(label.fromX).markup(" ").number(label.fromY);
    svg.markup("L").number(toX).markup(" ").number(toY);
  }
  if (started) svg.markup("\"/>\n");
}

inline std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

inline NumberLayout::NumberLayout(const View& view) {
  const NestingRecord& record = nestingRecord;
  // Nothing is written over the first crater's marker.
  if (firstWasRead() && CraterTable::holdsRow(record.first)) {
    const detail::labels::Disc first = detail::labels::discOf(view, record.first);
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

inline bool NumberLayout::clear(const PageBox& box) const { return !covered_.anyIn(box); }

inline bool NumberLayout::claim(const PageBox& box) {
  if (!clear(box)) return false;
  covered_.cover(box);
  return true;
}

inline bool NumberLayout::tryPlace(const NumberLabel& tried, int row, bool led) {
  const PageBox box = detail::labels::boxAt(tried.x, tried.y, row);
  if (!box.insidePlot() || !claim(box)) return false;
  NumberLabel& label = labels_[static_cast<std::size_t>(row)];
  label = tried;
  if (led) label.spot = NumberSpot::leader;
  return true;
}

// Beside the circle in any of the directions, else as near as a leader line
// reaches, outside the circle or inside it, else aside.
inline void NumberLayout::placeListed(const View& view, int row) {
  using detail::labels::directions;
  using detail::labels::labelAt;
  const detail::labels::Disc disc = detail::labels::discOf(view, row);
  for (int step = 0; step <= detail::labels::leaderSteps; ++step) {
    const double distance = detail::labels::numberGap + step * detail::labels::leaderStep;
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
inline void NumberLayout::placeTable(const View& view, int row) {
  using detail::labels::directions;
  using detail::labels::numberGap;
  const detail::labels::Disc disc = detail::labels::discOf(view, row);
  static_cast<void>(
      tryPlace(detail::labels::labelAt(disc, directions[0], numberGap, false, row), row, false));
}

inline int NumberLayout::asideLines() const {
  int lines = 0;
  detail::labels::forEachAside(*this, [&lines](int, int line, bool) { lines = line + 1; });
  return lines;
}

// In pixels, not in crater units: text at a crater scale of a few units
// would be too small for some renderers to draw. A halo in the background
// colour keeps each number legible across the circles beneath.
inline void drawCraterNumbers(SvgWriter& svg, const NumberLayout& layout) {
  svg.markup("<g id=\"numbers\" font-size=\"").number(numberSize);
  svg.markup("\" text-anchor=\"middle\" stroke=\"").markup(backgroundColour);
  svg.markup("\" stroke-width=\"").number(detail::labels::numberHalo);
  svg.markup(
      "\" stroke-linejoin=\"round\" paint-order=\"stroke\">\n<g id=\"listed-numbers\" fill=\"");
  svg.markup(inkColour).markup("\">\n");
  detail::labels::drawNumberGroup(svg, layout, true);
  svg.markup("</g>\n<g id=\"table-numbers\" fill=\"").markup(tableNumberColour).markup("\">\n");
  detail::labels::drawNumberGroup(svg, layout, false);
  svg.markup("</g>\n</g>\n");
}

inline void drawAsideNumbers(SvgWriter& svg, const NumberLayout& layout, double baseline) {
  if (layout.asideLines() == 0) return;
  svg.markup("<g id=\"aside-numbers\" font-size=\"").number(labelSize).markup("\" fill=\"");
  svg.markup(inkColour).markup("\">\n<text x=\"").number(plotLeft).markup("\" y=\"");
  svg.number(baseline).markup("\">").markup(detail::labels::asideTitle);
  detail::labels::forEachAside(layout, [&svg, baseline](int row, int line, bool lineStart) {
    if (lineStart && line != 0) {
      svg.markup("</text>\n<text x=\"").number(plotLeft).markup("\" y=\"");
      svg.number(baseline + line * noteLineHeight).markup("\">");
    }
    if (!lineStart) svg.markup(detail::labels::asideSeparator);
    svg.markup("<tspan>").integer(row).markup("</tspan>");
  });
  svg.markup("</text>\n</g>\n");
}

}  // namespace craters::picture
