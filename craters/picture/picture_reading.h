// How far the contestant's output was read when its format ended the check,
// and the token where reading stopped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "checking/message_line.h"
#include "checking/verdict.h"
#include "craters/nesting_record.h"
#include "craters/picture/picture_style.h"
#include "craters/picture/svg_writer.h"

namespace craters::picture {

// A wrong format met in the answer, not before it: the output was there.
bool readingStopped(const checking::Verdict& verdict);

// The mark on one line at `baseline`, with the token the verdict refused, if
// it refused one.
void drawReadingMark(SvgWriter& svg, const checking::Verdict& verdict, double baseline);

namespace detail::reading {

// The most of a refused token the mark shows, so that it stays on the page.
inline constexpr std::size_t longestTokenShown = 40;

// The UTF-8 text up to its `count`th character.
inline std::string_view firstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    if (starts && characters++ == count) return utf8.substr(0, i);
  }
  return utf8;
}

inline void writeQuotedToken(SvgWriter& svg, std::string_view token) {
  const std::string_view shown = firstCharacters(token, longestTokenShown);
  svg.markup(": «<tspan id=\"token\">").text(shown).markup("</tspan>");
  svg.markup(shown.size() < token.size() ? "…»" : "»");
}

inline void writeWhereReadingStopped(SvgWriter& svg) {
  const NestingRecord& record = nestingRecord;
  if (record.stage == NestingStage::tableRead) {
    svg.markup("Чтение вывода остановилось на числе кратеров");
  } else if (record.stage == NestingStage::countsRead) {
    svg.markup("Чтение вывода остановилось на первом номере списка");
  } else {
    const int listLength = std::max<int>(record.contestantCount, 1);
    svg.markup("Прочитано номеров списка: ").integer(record.numbersRead).markup(" из ");
    svg.integer(listLength);
    if (record.numbersRead >= listLength) {
      svg.markup(" — список прочитан весь, за ним в выводе лишнее");
    } else {
      svg.markup(" — чтение остановилось на ").integer(record.numbersRead + 1).markup("-м");
    }
  }
}

}  // namespace detail::reading

inline bool readingStopped(const checking::Verdict& verdict) {
  return verdict.code == checking::verdictWrongFormat &&
         nestingRecord.stage != NestingStage::tableUnread;
}

inline void drawReadingMark(SvgWriter& svg, const checking::Verdict& verdict, double baseline) {
  svg.markup("<text id=\"reading\" x=\"").number(plotLeft).markup("\" y=\"");
  svg.number(baseline).markup("\" font-size=\"").number(labelSize);
  svg.markup("\" font-weight=\"bold\" fill=\"").markup(failedColour);
  svg.markup("\" xml:space=\"preserve\">");
  detail::reading::writeWhereReadingStopped(svg);
  if (verdict.reason == checking::VerdictReason::refusedToken && !verdict.token.empty()) {
    const checking::MessageLine token(verdict.token);
    detail::reading::writeQuotedToken(svg, token.view());
  }
  svg.markup("</text>\n");
}

}  // namespace craters::picture
