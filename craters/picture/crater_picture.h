// The check as a picture: the crater table, the listed craters as the nesting
// test saw them, and the verdict, as one self-contained SVG document (no
// script, no reference to anything outside it).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checking/message_line.h"
#include "checking/verdict.h"
#include "checking/written_file.h"
#include "craters/crater_table.h"
#include "craters/nesting_record.h"
#include "craters/picture/picture_labels.h"
#include "craters/picture/picture_overshoot.h"
#include "craters/picture/picture_plot.h"
#include "craters/picture/picture_reading.h"
#include "craters/picture/picture_style.h"
#include "craters/picture/picture_view.h"
#include "craters/picture/svg_writer.h"

namespace craters::picture {

// The room a picture is composed in.
inline constexpr std::size_t pictureCapacity = 320 * 1024;
using PictureBuffer = std::array<char, pictureCapacity>;

}  // namespace craters::picture

// The page itself, in a namespace of the picture's own: a using-directive here
// would reach every later file of a one-file build.
namespace craters::picture::detail::page {

using checking::Verdict;

inline constexpr double swatchSize = 14;
inline constexpr double swatchGap = 6;
inline constexpr double legendGap = 14;
// However thin a group's lines, its swatch is outlined this wide, so that it
// shows on white.
inline constexpr double swatchLine = 2;
inline constexpr double noteDescent = 10;

// The longest picture: the message line three times (the title, the verdict
// and the token it refused), every character escaped; each crater of a full
// table with a cross and its number aside; and the page's own markup, under
// 3 KiB without a crater, the overshoot and the notes included.
inline constexpr std::size_t pageMarkup = 8 * 1024;
inline constexpr std::size_t longestPicture =
    3 * checking::MessageLine::capacity * longestEscape +
    craterCapacity * (longestCraterMarkup + longestNumberMarkup) + pageMarkup;
static_assert(longestPicture <= pictureCapacity, "the longest picture fits its buffer");

inline std::string_view colourOf(const Verdict& verdict) {
  if (verdict.reason == checking::VerdictReason::trailingData) return trailingDataColour;
  if (verdict.accepted()) return passedColour;
  if (verdict.partial()) return partialColour;
  return failedColour;
}

// The verdict line shrinks to fit a long comment.
inline void drawVerdict(SvgWriter& svg, const Verdict& verdict, std::string_view line) {
  const double fitting = plotSize / (characterWidth * static_cast<double>(characterCount(line)));
  svg.markup("<text id=\"verdict\" x=\"").number(plotLeft).markup("\" y=\"");
  svg.number(verdictBaseline).markup("\" font-size=\"").number(std::min(verdictSize, fitting));
  svg.markup("\" font-weight=\"bold\" fill=\"").markup(colourOf(verdict));
  svg.markup("\" xml:space=\"preserve\">").text(line).markup("</text>\n");
}

inline void writeFirstListed(SvgWriter& svg) {
  const std::int16_t first = nestingRecord.first;
  svg.markup(" · первый в списке: ").integer(first);
  if (!CraterTable::holdsRow(first)) {
    svg.markup(" — такой строки нет");
  } else if (first > rowsRead()) {
    svg.markup(" — пустая строка: точка (0, 0)");
  }
  const auto passed = std::count(nestingRecord.passed.begin(), nestingRecord.passed.end(), true);
  svg.markup(" · вмещают первый: ").integer(passed);
}

// What the check read before it decided, one line under the verdict.
inline void drawFacts(SvgWriter& svg) {
  const NestingRecord& record = nestingRecord;
  svg.markup("<text id=\"facts\" x=\"").number(plotLeft).markup("\" y=\"");
  svg.number(factsBaseline).markup("\" font-size=\"").number(factsSize);
  svg.markup("\" fill=\"").markup(inkColour).markup("\">");
  if (record.stage == NestingStage::tableUnread) {
    svg.markup("Таблица кратеров не прочитана");
  } else {
    svg.markup("Кратеров в таблице: ").integer(rowsRead());
  }
  if (record.stage == NestingStage::tableRead) svg.markup(" · число в ответе не прочитано");
  if (record.stage >= NestingStage::countsRead) {
    svg.markup(" · жюри: ").integer(record.juryCount);
    svg.markup(" · участник: ").integer(record.contestantCount);
  }
  if (record.stage == NestingStage::countsRead && record.juryCount == record.contestantCount) {
    svg.markup(" · первый номер не прочитан");
  }
  if (record.stage == NestingStage::firstRead) writeFirstListed(svg);
  svg.markup("</text>\n");
}

// Writes an entry's label after its swatch at `x`; returns where the next
// entry starts.
inline double writeLegendLabel(SvgWriter& svg, double x, std::string_view label) {
  const double labelX = x + swatchSize + swatchGap;
  svg.markup("<text x=\"").number(labelX).markup("\" y=\"").number(legendBaseline);
  svg.markup("\">").text(label).markup("</text>\n");
  const double labelWidth = characterWidth * labelSize * static_cast<double>(characterCount(label));
  return labelX + labelWidth + legendGap;
}

inline double drawSwatch(SvgWriter& svg, double x, const Paint& paint, std::string_view label) {
  svg.markup("<rect x=\"").number(x).markup("\" y=\"").number(legendBaseline - swatchSize + 2);
  svg.markup("\" width=\"").number(swatchSize).markup("\" height=\"").number(swatchSize);
  svg.markup("\"");
  writePaint(svg, {paint.fill, paint.stroke, std::max(paint.linePixels, swatchLine)}, 1);
  svg.markup("/>\n");
  return writeLegendLabel(svg, x, label);
}

inline double drawPointSwatch(SvgWriter& svg, double x, std::string_view label) {
  const double middle = legendBaseline - swatchSize / 2 + 2;
  svg.markup("<path d=\"M").number(x).markup(" ").number(middle).markup("h");
  svg.number(swatchSize).markup("M").number(x + swatchSize / 2).markup(" ");
  svg.number(middle - swatchSize / 2).markup("v").number(swatchSize);
  svg.markup("\" stroke=\"").markup(inkColour).markup("\" stroke-width=\"1.5\"/>\n");
  return writeLegendLabel(svg, x, label);
}

inline void drawLegend(SvgWriter& svg) {
  svg.markup("<g id=\"legend\" font-size=\"").number(labelSize).markup("\" fill=\"");
  svg.markup(inkColour).markup("\">\n");
  double x = plotLeft;
  x = drawSwatch(svg, x, firstPaint, "первый в списке");
  x = drawSwatch(svg, x, passedPaint, "вмещает первый");
  x = drawSwatch(svg, x, failedPaint, "не вмещает первый");
  x = drawSwatch(svg, x, tablePaint, "не проверялся");
  drawPointSwatch(svg, x, "радиус < 2 px");
  svg.markup("</g>\n");
}

// The verdict and what the check read on top, the plot with the numbers and
// the overshoot over it, the scale bar, the legend and the notes under it.
inline void drawPicture(SvgWriter& svg, const Verdict& verdict) {
  const checking::MessageLine line(verdict);
  const View view = fittedView();
  const NumberLayout numbers(view);
  const bool marked = readingStopped(verdict);
  const int notes = (marked ? 1 : 0) + numbers.asideLines();
  const double height =
      notes == 0 ? pageHeight : firstNoteBaseline + (notes - 1) * noteLineHeight + noteDescent;
  svg.markup("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.markup("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"").number(pageWidth);
  svg.markup("\" height=\"").number(height).markup("\" viewBox=\"0 0 ").number(pageWidth);
  svg.markup(" ").number(height).markup("\" font-family=\"sans-serif\">\n");
  svg.markup("<title>").text(line.view()).markup("</title>\n");
  svg.markup("<rect width=\"100%\" height=\"100%\" fill=\"").markup(backgroundColour);
  svg.markup("\"/>\n");
  drawVerdict(svg, verdict, line.view());
  drawFacts(svg);
  drawPlotFrame(svg);
  drawLeaders(svg, numbers);
  drawPlot(svg, view);
  drawCraterNumbers(svg, numbers);
  drawOvershoot(svg, view, numbers);
  drawScaleBar(svg, view);
  drawLegend(svg);
  if (marked) drawReadingMark(svg, verdict, firstNoteBaseline);
  drawAsideNumbers(svg, numbers, firstNoteBaseline + (marked ? noteLineHeight : 0));
  svg.markup("</svg>\n");
}

}  // namespace craters::picture::detail::page

namespace craters {

// Draws the check that ended with `verdict` into the file at `path`, as
// checking::writeGuardedFile writes, composing it in `buffer`. False when the
// file could not be written in full, or is one of the checked files; no
// picture is left then.
[[nodiscard]] inline bool writeCraterPicture(const char* path, const checking::Verdict& verdict,
                                             picture::PictureBuffer& buffer) {
  SvgWriter svg(buffer);
  picture::detail::page::drawPicture(svg, verdict);
  const std::string_view content = svg.content();
  return !content.empty() && checking::writeGuardedFile(path, content);
}

}  // namespace craters
