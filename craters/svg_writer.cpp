#include "craters/svg_writer.h"

#include <charconv>
#include <cstring>

namespace craters {
namespace {

constexpr int numberPlaces = 4;
constexpr int measuredPlaces = 6;

// The character reference of a character that XML markup gives a meaning.
std::string_view referenceOf(char c) {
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
std::string_view trimmed(std::string_view fixed) {
  if (fixed.find('.') != std::string_view::npos) {
    fixed = fixed.substr(0, fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') fixed.remove_suffix(1);
  }
  if (fixed == "-0") fixed.remove_prefix(1);
  return fixed;
}

std::string_view fixedText(double value, int places, NumberText& room) {
  const auto end =
      std::to_chars(room.data(), room.data() + room.size(), value, std::chars_format::fixed, places)
          .ptr;
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

}  // namespace

SvgWriter& SvgWriter::markup(std::string_view bytes) {
  put(bytes);
  return *this;
}

SvgWriter& SvgWriter::text(std::string_view utf8) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::string_view reference = referenceOf(utf8[i]);
    if (reference.empty()) continue;
    put(utf8.substr(plain, i - plain));
    put(reference);
    plain = i + 1;
  }
  put(utf8.substr(plain));
  return *this;
}

std::string_view integerText(long long value, NumberText& room) {
  const auto end = std::to_chars(room.data(), room.data() + room.size(), value).ptr;
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

std::string_view sixDecimalsText(double value, NumberText& room) {
  return fixedText(value, measuredPlaces, room);
}

SvgWriter& SvgWriter::integer(long long value) {
  NumberText room;
  put(integerText(value, room));
  return *this;
}

SvgWriter& SvgWriter::number(double value) {
  NumberText room;
  put(trimmed(fixedText(value, numberPlaces, room)));
  return *this;
}

SvgWriter& SvgWriter::sixDecimals(double value) {
  NumberText room;
  put(sixDecimalsText(value, room));
  return *this;
}

std::string_view SvgWriter::content() const {
  if (overflowed_) return {};
  return {buffer_.data(), size_};
}

void SvgWriter::put(std::string_view bytes) {
  if (bytes.size() > buffer_.size() - size_) overflowed_ = true;
  if (overflowed_) return;
  std::memcpy(buffer_.data() + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

}  // namespace craters
