// How the picture looks: the page's geometry in pixels, the text sizes and
// the colours, shared by every part of the drawing.
#pragma once

#include <string_view>

namespace craters::picture {

// The page in pixels: the verdict and what the check read on top, the square
// plot, then the scale bar and the legend.
inline constexpr double pageWidth = 800;
inline constexpr double plotLeft = 40;
inline constexpr double plotTop = 76;
inline constexpr double plotSize = 720;
inline constexpr double plotRight = plotLeft + plotSize;
inline constexpr double plotBottom = plotTop + plotSize;
inline constexpr double verdictBaseline = 32;
inline constexpr double factsBaseline = 58;
inline constexpr double scaleBarBaseline = plotBottom + 26;
inline constexpr double legendBaseline = plotBottom + 58;
inline constexpr double pageHeight = legendBaseline + 22;

// Text sizes in pixels. Widths of text are estimated at this width of a
// character as a share of the size (a little over what sans-serif Cyrillic
// and Latin letters take).
inline constexpr double verdictSize = 18;
inline constexpr double characterWidth = 0.62;
inline constexpr double factsSize = 13;
inline constexpr double numberSize = 11;
inline constexpr double labelSize = 12;

inline constexpr std::string_view backgroundColour = "#ffffff";
inline constexpr std::string_view plotColour = "#fcfcfc";
inline constexpr std::string_view frameColour = "#999999";
inline constexpr std::string_view inkColour = "#333333";
inline constexpr std::string_view tableNumberColour = "#a0a0a0";
inline constexpr std::string_view firstColour = "#3366cc";
inline constexpr std::string_view passedColour = "#1a9850";
inline constexpr std::string_view failedColour = "#d7301f";
// Dark enough that a swatch, a cross or a lone circle shows on white.
inline constexpr std::string_view tableColour = "#939393";
// The console's light cyan and yellow, dark enough to read on white.
inline constexpr std::string_view trailingDataColour = "#0e8a8a";
inline constexpr std::string_view partialColour = "#b8860b";
inline constexpr std::string_view noFill = "none";
inline constexpr std::string_view firstOpacity = "0.3";

// How a group of craters is drawn: the line width in pixels, whatever the
// craters' scale.
struct Paint {
  std::string_view fill;
  std::string_view stroke;
  double linePixels;
};

inline constexpr Paint tablePaint{noFill, tableColour, 1};
inline constexpr Paint passedPaint{noFill, passedColour, 2};
inline constexpr Paint failedPaint{noFill, failedColour, 2.5};
inline constexpr Paint firstPaint{firstColour, firstColour, 2};
// The first crater listed once more passes against itself, as it must.
inline constexpr Paint firstPassedPaint{firstColour, passedColour, 2};

}  // namespace craters::picture
