#include "checking/strict_stream.h"

#include <string_view>

#include "checking/on_demand_reading.h"
#include "checking/phrase.h"
#include "checking/stream_blame.h"

namespace checking {
namespace detail::strict_stream {

constexpr auto spaceExpected = phrase("ожидался пробел", "expected a space");
constexpr auto lineEndExpected = phrase("ожидался конец строки", "expected the end of line");
constexpr auto fileEndExpected = phrase("ожидался конец файла", "expected the end of file");
constexpr auto tokenExpected = phrase("ожидалось слово", "expected a word");

constexpr std::uint8_t space = ' ';
constexpr std::uint8_t lineFeed = '\n';

// One byte that must be `expected`, quoted as found when it is not.
void readByte(StrictStream& stream, std::uint8_t expected, std::string_view expectedText) {
  stream.markItem();
  if (stream.atEnd()) detail::on_demand_reading::refuseEnd(stream, expectedText);
  const auto found = static_cast<char>(stream.current());
  if (found != static_cast<char>(expected)) {
    detail::on_demand_reading::refuseToken(stream, std::string_view(&found, 1), expectedText);
  }
  stream.take();
}

// A token that starts here: the end and a blank are refused, the blank
// quoted.
BoundedText readTokenHere(StrictStream& stream, std::string_view expectedText) {
  stream.markItem();
  if (stream.atEnd()) detail::on_demand_reading::refuseEnd(stream, expectedText);
  const auto first = static_cast<char>(stream.current());
  if (detail::blanks.contains(stream.current())) {
    detail::on_demand_reading::refuseToken(stream, std::string_view(&first, 1), expectedText);
  }
  return detail::on_demand_reading::collectToken(stream);
}

template <typename Int>
Int readInteger(StrictStream& stream) {
  const BoundedText token = readTokenHere(stream, detail::integerExpected);
  return detail::on_demand_reading::integerOfToken<Int>(stream, token.view());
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

detail::OnDemandBytes::Next StrictStream::next() {
  const detail::OnDemandBytes::Next next = bytes_.next();
  if (next == detail::OnDemandBytes::Next::readError) detail::failRead(name_.view());
  return next;
}

std::uint8_t StrictStream::current() {
  if (atEnd()) detail::on_demand_reading::failPastEnd(*this);
  return bytes_.front();
}

void StrictStream::streamError(ResultCode code, TextArgument message) const {
  detail::blameContent(role_, name_.view(), {}, code, message.view(), itemStart_);
}

void readSpace(StrictStream& stream) {
  detail::strict_stream::readByte(stream, detail::strict_stream::space,
                                  detail::strict_stream::spaceExpected);
}

void readLineEnd(StrictStream& stream) {
  detail::strict_stream::readByte(stream, detail::strict_stream::lineFeed,
                                  detail::strict_stream::lineEndExpected);
}

void readFileEnd(StrictStream& stream) {
  stream.markItem();
  if (stream.atEnd()) return;
  const auto found = static_cast<char>(stream.current());
  detail::on_demand_reading::refuseToken(stream, std::string_view(&found, 1),
                                         detail::strict_stream::fileEndExpected);
}

BoundedText readToken(StrictStream& stream) {
  return detail::strict_stream::readTokenHere(stream, detail::strict_stream::tokenExpected);
}

std::int32_t readInt32(StrictStream& stream) {
  return detail::strict_stream::readInteger<std::int32_t>(stream);
}

std::int64_t readInt64(StrictStream& stream) {
  return detail::strict_stream::readInteger<std::int64_t>(stream);
}

}  // namespace checking
