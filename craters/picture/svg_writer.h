// An SVG document composed in a buffer of fixed size, so that it can be
// written to its file whole, in one write, and its memory stays the same
// however many craters it draws.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

namespace craters {

// Room for any double in fixed point with six decimals: 309 digits before
// the point at most, then the sign, the point and the decimals.
using NumberText = std::array<char, 320>;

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

namespace detail::svg {

inline constexpr int numberPlaces = 4;
inline constexpr int measuredPlaces = 6;

// The character reference of a character that XML markup gives a meaning.
inline std::string_view referenceOf(char c) {
  switch (c) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '&':
      return "&amp;";
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    default:
      return {};
  }
}

// Drops trailing zeros of the decimals, the point when none is left, and the
// sign of a value that rounded to zero.
inline std::string_view trimmed(std::string_view fixed) {
  if (fixed.find('.') != std::string_view::npos) {
    fixed = fixed.substr(0, fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') fixed.remove_suffix(1);
  }
  if (fixed == "-0") fixed.remove_prefix(1);
  return fixed;
}

inline std::string_view fixedText(double value, int places, NumberText& room) {
  const auto end =
      std::to_chars(room.data(), room.data() + room.size(), value, std::chars_format::fixed, places)
          .ptr;
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

}  // namespace detail::svg

// The decimal forms the writer writes, in `room`.
inline std::string_view integerText(long long value, NumberText& room) {
  const auto end = std::to_chars(room.data(), room.data() + room.size(), value).ptr;
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

inline std::string_view sixDecimalsText(double value, NumberText& room) {
  return detail::svg::fixedText(value, detail::svg::measuredPlaces, room);
}

inline SvgWriter& SvgWriter::markup(std::string_view bytes) {
  put(bytes);
  return *this;
}

inline SvgWriter& SvgWriter::text(std::string_view utf8) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::string_view reference = detail::svg::referenceOf(utf8[i]);
    if (reference.empty()) continue;
    put(utf8.substr(plain, i - plain));
    put(reference);
    plain = i + 1;
  }
  put(utf8.substr(plain));
  return *this;
}

inline SvgWriter& SvgWriter::integer(long long value) {
  NumberText room;
  put(integerText(value, room));
  return *this;
}

inline SvgWriter& SvgWriter::number(double value) {
  NumberText room;
  put(detail::svg::trimmed(detail::svg::fixedText(value, detail::svg::numberPlaces, room)));
  return *this;
}

inline SvgWriter& SvgWriter::sixDecimals(double value) {
  NumberText room;
  put(sixDecimalsText(value, room));
  return *this;
}

inline std::string_view SvgWriter::content() const {
  if (overflowed_) return {};
  return {buffer_.data(), size_};
}

inline void SvgWriter::put(std::string_view bytes) {
  if (bytes.size() > buffer_.size() - size_) overflowed_ = true;
  if (overflowed_) return;
  std::memcpy(buffer_.data() + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

}  // namespace craters
