#include "checking/strict_stream.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "checking/exact_syntax.h"
#include "checking/on_demand_reading.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/stream_blame.h"

namespace checking {
namespace detail::strict_stream {

constexpr auto spaceExpected = phrase("ожидался пробел", "expected a space");
constexpr auto lineEndExpected = phrase("ожидался конец строки", "expected a line end");
constexpr auto fileEndExpected = phrase("ожидался конец файла", "expected the end of the file");
constexpr auto tokenExpected = phrase("ожидалось слово", "expected a token");
constexpr auto integerInExpected = phrase("ожидалось целое число в ", "expected an integer in ");
constexpr auto realInExpected = phrase("ожидалось вещественное число в ", "expected a real in ");
constexpr auto decimalsBefore = phrase(" с ", " with ");
constexpr auto decimalsAfter = phrase(" знаками после точки", " digits after the point");
constexpr auto setTokenExpected = phrase("ожидалось слово длиной ", "expected a token of ");
constexpr auto setTokenAfter = phrase(" из символов своего набора", " characters of its set");
constexpr auto wordExpected = phrase("ожидалось слово ", "expected the word ");
constexpr auto foundPrefix = phrase(", найдено \"", ", found \"");
constexpr auto foundEnd = phrase(", найден конец файла", ", found the end of the file");
constexpr auto realBoundRefused =
    phrase("Граница вещественного числа не десятичная: ", "A real's bound is not a decimal: ");
constexpr auto roomTooSmall = phrase("Место для слова меньше его наибольшей длины",
                                     "The room for a token is shorter than its longest length");

constexpr char quote = '"';
constexpr std::string_view rangeSeparator = "..";

// Ends the program over an item other than `expected`: `found` is quoted,
// or the end was met. A validated input says where and what, in the form
// of a validator's rejections; any other role as its readers always have.
[[noreturn]] void refuse(const StrictStream& stream, std::string_view expected,
                         std::optional<std::string_view> found) {
  if (stream.role() != roleValidatedInput) {
    if (!found) detail::on_demand_reading::refuseEnd(stream, expected);
    detail::on_demand_reading::refuseToken(stream, *found, expected);
  }
  BoundedText message(expected);
  if (found) {
    message.append(foundPrefix).append(*found).append(quote);
  } else {
    message.append(foundEnd);
  }
  detail::refuseValidatedInput(message.view(), stream.itemStart(), found.value_or(""));
}

[[noreturn]] void refuseSetterMistake(std::string_view message) {
  finishWithVerdict(checkFailure(message, VerdictReason::setterMistake));
}

// A byte other than the one expected there, or the end, refused.
[[noreturn]] void refuseByte(StrictStream& stream, std::string_view expectedText) {
  const std::span<const std::uint8_t> bytes = stream.buffered();
  if (bytes.empty()) refuse(stream, expectedText, {});
  const auto found = static_cast<char>(bytes[0]);
  refuse(stream, expectedText, std::string_view(&found, 1));
}

struct Token {
  std::string_view text;  // in the stream's buffer, or the room it was gathered into
  bool overlong = false;  // more of it followed than the room held
};

// The bytes from here to a blank or the end into `room`, scanned in the
// stream's buffer a run at a time. The byte after the token, if any, is
// looked at and not consumed, and so is the rest of an overlong one.
Token collectToken(StrictStream& stream, std::span<char> room) {
  std::size_t length = 0;
  for (std::span<const std::uint8_t> bytes = stream.buffered(); !bytes.empty();
       bytes = stream.buffered()) {
    std::size_t run = 0;
    while (run < bytes.size() && !detail::blanks.contains(bytes[run])) ++run;
    const std::size_t taken = std::min(run, room.size() - length);
    std::memcpy(room.data() + length, bytes.data(), taken);
    length += taken;
    stream.takeWithinLine(taken);
    if (taken < run) return {{room.data(), length}, true};
    if (run < bytes.size()) break;
  }
  return {{room.data(), length}, false};
}

// A token that starts here: the end and a blank are refused, the blank
// quoted, as `expected`, which is told only when it is refused.
//
// A token that ends inside the buffer, as nearly every one does, is viewed
// where it lies, valid until the next read; one that runs past the buffer's
// end is gathered into `room`.
template <typename Expected>
Token tokenHere(StrictStream& stream, std::span<char> room, const Expected& expected) {
  stream.markItem();
  const std::span<const std::uint8_t> bytes = stream.buffered();
  if (bytes.empty()) refuse(stream, expected().view(), {});
  if (detail::blanks.contains(bytes[0])) {
    const auto first = static_cast<char>(bytes[0]);
    refuse(stream, expected().view(), std::string_view(&first, 1));
  }
  std::size_t run = 1;
  while (run < bytes.size() && !detail::blanks.contains(bytes[run])) ++run;
  if (run == bytes.size() || run > room.size()) return collectToken(stream, room);
  stream.takeWithinLine(run);
  return {{reinterpret_cast<const char*>(bytes.data()), run}, false};
}

// A token by the readers' common rule: one longer than a text's bound is
// refused as too long.
BoundedText boundedTokenHere(StrictStream& stream, std::string_view expected) {
  std::array<char, BoundedText::capacity> room;
  const Token token = tokenHere(stream, room, [&] { return BoundedText(expected); });
  if (token.overlong) detail::on_demand_reading::refuseOverlong(stream);
  return BoundedText(token.text);
}

template <typename Int>
Int readInteger(StrictStream& stream) {
  const BoundedText token = boundedTokenHere(stream, detail::integerExpected);
  std::optional<Int> value;
  if constexpr (sizeof(Int) == sizeof(std::int32_t)) {
    value = detail::int32OfToken(token.view());
  } else {
    value = detail::int64OfToken(token.view());
  }
  if (!value) refuse(stream, detail::integerExpected, token.view());
  return *value;
}

// "[least, most]", as the range is written in messages.
BoundedText& appendRange(BoundedText& text, std::string_view least, std::string_view most) {
  return text.append('[').append(least).append(", ").append(most).append(']');
}

BoundedText integerExpected(std::int64_t least, std::int64_t most) {
  BoundedText text(integerInExpected);
  return text.append('[').appendDecimal(least).append(", ").appendDecimal(most).append(']');
}

ExactDecimal realBound(std::string_view bound) {
  const std::optional<ExactDecimal> decimal = detail::exactDecimal(bound);
  if (!decimal) refuseSetterMistake(BoundedText(realBoundRefused).append(bound).view());
  return *decimal;
}

}  // namespace detail::strict_stream

void StrictStream::open(const char* path, StreamRole role) {
  role_ = role;
  name_ = detail::openOnDemand(bytes_, path, role);
  itemStart_ = bytes_.position();
}

void StrictStream::openStandardInput(StreamRole role) {
  role_ = role;
  name_ = detail::openStandardInputOnDemand(bytes_, role);
  itemStart_ = bytes_.position();
}

void StrictStream::attach(std::intptr_t file, TextArgument name, StreamRole role) {
  role_ = role;
  name_ = BoundedText(name);
  bytes_.attach(file);
  itemStart_ = bytes_.position();
}

bool StrictStream::endUnlessReadError(detail::OnDemandBytes::Next next) const {
  if (next == detail::OnDemandBytes::Next::readError) detail::failRead(name_.view());
  return true;
}

std::uint8_t StrictStream::current() {
  if (atEnd()) detail::on_demand_reading::failPastEnd(*this);
  return bytes_.front();
}

void StrictStream::streamError(ResultCode code, TextArgument message) const {
  detail::blameContent(role_, name_.view(), {}, code, message.view(), itemStart_);
}

void detail::refuseSpace(StrictStream& stream) {
  detail::strict_stream::refuseByte(stream, detail::strict_stream::spaceExpected);
}

void detail::refuseLineEnd(StrictStream& stream) {
  detail::strict_stream::refuseByte(stream, detail::strict_stream::lineEndExpected);
}

std::int64_t detail::readExactIntegerToken(StrictStream& stream, std::int64_t least,
                                           std::int64_t most) {
  const auto expected = [&] { return detail::strict_stream::integerExpected(least, most); };
  std::array<char, BoundedText::capacity> room;
  const detail::strict_stream::Token token =
      detail::strict_stream::tokenHere(stream, room, expected);
  const std::optional<std::int64_t> value =
      token.overlong ? std::nullopt : detail::exactInt64(token.text);
  if (!value || *value < least || *value > most)
    detail::strict_stream::refuse(stream, expected().view(), token.text);
  return *value;
}

void readFileEnd(StrictStream& stream) {
  stream.markItem();
  if (stream.atEnd()) return;
  const auto found = static_cast<char>(stream.current());
  detail::strict_stream::refuse(stream, detail::strict_stream::fileEndExpected,
                                std::string_view(&found, 1));
}

BoundedText readToken(StrictStream& stream) {
  return detail::strict_stream::boundedTokenHere(stream, detail::strict_stream::tokenExpected);
}

std::int32_t readInt32(StrictStream& stream) {
  return detail::strict_stream::readInteger<std::int32_t>(stream);
}

std::int64_t readInt64(StrictStream& stream) {
  return detail::strict_stream::readInteger<std::int64_t>(stream);
}

double readReal(StrictStream& stream, std::string_view least, std::string_view most,
                int leastDecimals, int mostDecimals) {
  const detail::ExactDecimal low = detail::strict_stream::realBound(least);
  const detail::ExactDecimal high = detail::strict_stream::realBound(most);
  const auto expected = [&] {
    BoundedText text(detail::strict_stream::realInExpected);
    detail::strict_stream::appendRange(text, least, most)
        .append(detail::strict_stream::decimalsBefore)
        .appendDecimal(leastDecimals)
        .append(detail::strict_stream::rangeSeparator)
        .appendDecimal(mostDecimals);
    return text.append(detail::strict_stream::decimalsAfter);
  };
  std::array<char, BoundedText::capacity> room;
  const detail::strict_stream::Token token =
      detail::strict_stream::tokenHere(stream, room, expected);
  const std::optional<detail::ExactDecimal> decimal =
      token.overlong ? std::nullopt : detail::exactDecimal(token.text);
  const auto decimals = decimal ? static_cast<int>(decimal->fraction.size()) : -1;
  if (!decimal || decimals < leastDecimals || decimals > mostDecimals ||
      decimal->compare(low) < 0 || decimal->compare(high) > 0)
    detail::strict_stream::refuse(stream, expected().view(), token.text);
  double value = 0;
  std::from_chars(token.text.data(), token.text.data() + token.text.size(), value);
  return value;
}

std::string_view readToken(StrictStream& stream, const ByteSet& bytes, std::size_t leastLength,
                           std::size_t mostLength, std::span<char> room) {
  if (mostLength > room.size())
    detail::strict_stream::refuseSetterMistake(detail::strict_stream::roomTooSmall);
  const auto expected = [&] {
    BoundedText text(detail::strict_stream::setTokenExpected);
    text.appendDecimal(static_cast<long long>(leastLength))
        .append(detail::strict_stream::rangeSeparator)
        .appendDecimal(static_cast<long long>(mostLength));
    return text.append(detail::strict_stream::setTokenAfter);
  };
  // Read whole where a refusal can quote it, then copied into the room.
  std::array<char, BoundedText::capacity> read;
  const detail::strict_stream::Token token =
      detail::strict_stream::tokenHere(stream, read, expected);
  const bool members = std::all_of(token.text.begin(), token.text.end(), [&](char c) {
    return bytes.contains(static_cast<std::uint8_t>(c));
  });
  if (token.overlong || token.text.size() < leastLength || token.text.size() > mostLength ||
      !members)
    detail::strict_stream::refuse(stream, expected().view(), token.text);
  std::memcpy(room.data(), token.text.data(), token.text.size());
  return {room.data(), token.text.size()};
}

void readWord(StrictStream& stream, std::string_view word) {
  const auto expected = [&] {
    BoundedText text(detail::strict_stream::wordExpected);
    return text.append(detail::strict_stream::quote)
        .append(word)
        .append(detail::strict_stream::quote);
  };
  std::array<char, BoundedText::capacity> room;
  const detail::strict_stream::Token token =
      detail::strict_stream::tokenHere(stream, room, expected);
  if (token.overlong || token.text != word)
    detail::strict_stream::refuse(stream, expected().view(), token.text);
}

}  // namespace checking
