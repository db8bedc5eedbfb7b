// Where the crater numbers go, none written over another: every crater the
// nesting test saw has its number beside its circle, out along a leader line
// where that is taken, or in the list under the picture; the other craters'
// numbers stand only where room is left.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "craters/crater_table.h"
#include "craters/picture_pixels.h"
#include "craters/picture_style.h"
#include "craters/picture_view.h"
#include "craters/svg_writer.h"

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

}  // namespace craters::picture
