// An SVG document composed in a buffer of fixed size, so that it can be
// written to its file whole, in one write, and its memory stays the same
// however many craters it draws.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace craters {

// Room for any double in fixed point with six decimals: 309 digits before
// the point at most, then the sign, the point and the decimals.
using NumberText = std::array<char, 320>;

// The decimal forms the writer writes, in `room`.
std::string_view integerText(long long value, NumberText& room);
std::string_view sixDecimalsText(double value, NumberText& room);

// The longest text number() writes for a value of the picture's geometry
// (under 10¹⁰ in size), and the longest integer() writes: the 64-bit terms
// of the nesting test.
inline constexpr std::size_t longestNumber = 16;
inline constexpr std::size_t longestInteger = 20;
// What text() makes of one byte at most: a quote becomes "&quot;".
inline constexpr std::size_t longestEscape = 6;

class SvgWriter {
 public:
  // Composes in `buffer`, which the writer neither owns nor resizes.
  explicit SvgWriter(std::span<char> buffer) : buffer_(buffer) {}
  SvgWriter(const SvgWriter&) = delete;
  SvgWriter& operator=(const SvgWriter&) = delete;

  // Markup of the picture's own, written as it stands.
  SvgWriter& markup(std::string_view bytes);

  // UTF-8 text from outside, as character data or an attribute value: every
  // character XML gives a meaning becomes a character reference, so no name
  // or token can close an element or an attribute.
  SvgWriter& text(std::string_view utf8);

  SvgWriter& integer(long long value);

  // A coordinate or length: fixed point, at most four decimals, so that the
  // same picture is written to the same bytes everywhere.
  SvgWriter& number(double value);

  // A measured value shown to six decimals, the way the overshoot of a
  // crater that fails is written.
  SvgWriter& sixDecimals(double value);

  // The document so far; empty once anything did not fit, so that no part
  // of a picture is ever taken for the whole.
  std::string_view content() const;

 private:
  void put(std::string_view bytes);

  std::span<char> buffer_;
  std::size_t size_ = 0;
  bool overflowed_ = false;
};

}  // namespace craters
