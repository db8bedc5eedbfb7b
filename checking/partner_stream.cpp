#include "checking/partner_stream.h"

#include "checking/on_demand_reading.h"
#include "checking/stream_blame.h"

namespace checking {
namespace detail::partner_stream {

constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';

void skipBlanks(PartnerStream& stream) {
  while (!stream.atEnd() && detail::blanks.contains(stream.current())) stream.take();
}

void skipToToken(PartnerStream& stream, std::string_view expected) {
  skipBlanks(stream);
  if (stream.atEnd()) detail::on_demand_reading::refuseEnd(stream, expected);
}

template <typename Int>
Int readInteger(PartnerStream& stream) {
  skipToToken(stream, detail::integerExpected);
  const BoundedText token = detail::on_demand_reading::collectToken(stream);
  return detail::on_demand_reading::integerOfToken<Int>(stream, token.view());
}

}  // namespace detail::partner_stream

void PartnerStream::open(const char* path, StreamRole role) {
  role_ = role;
  markedEnd_ = false;
  name_ = detail::openOnDemand(bytes_, path, role);
}

void PartnerStream::openStandardInput(StreamRole role) {
  role_ = role;
  markedEnd_ = false;
  name_ = detail::openStandardInputOnDemand(bytes_, role);
}

void PartnerStream::attach(std::intptr_t file, TextArgument name, StreamRole role) {
  role_ = role;
  markedEnd_ = false;
  name_ = BoundedText(name);
  bytes_.attach(file);
}

bool PartnerStream::atEnd() {
  if (markedEnd_) return true;
  const detail::OnDemandBytes::Next next = bytes_.next();
  if (next == detail::OnDemandBytes::Next::readError) detail::failRead(name_.view());
  // A byte 26 ends the stream, as in a checked file: nothing after it is
  // asked for.
  markedEnd_ = next == detail::OnDemandBytes::Next::end || bytes_.front() == endMarker;
  return markedEnd_;
}

std::uint8_t PartnerStream::current() {
  if (atEnd()) detail::on_demand_reading::failPastEnd(*this);
  return bytes_.front();
}

void PartnerStream::streamError(ResultCode code, TextArgument message) const {
  detail::blameContent(role_, name_.view(), {}, code, message.view(), bytes_.position());
}

std::int32_t readInt32(PartnerStream& stream) {
  return detail::partner_stream::readInteger<std::int32_t>(stream);
}

std::int64_t readInt64(PartnerStream& stream) {
  return detail::partner_stream::readInteger<std::int64_t>(stream);
}

BoundedText readToken(PartnerStream& stream) {
  detail::partner_stream::skipBlanks(stream);
  return detail::on_demand_reading::collectToken(stream);
}

BoundedText readLine(PartnerStream& stream) {
  if (stream.atEnd()) detail::on_demand_reading::refuseEnd(stream, {});
  BoundedText line;
  const auto keep = [&stream, &line](char byte) {
    if (line.full()) detail::on_demand_reading::refuseOverlong(stream);
    line.append(byte);
  };
  // A carriage return is kept only once a byte other than a line feed
  // follows it. The line feed is taken without looking past it: the program
  // may be waiting for the answer to this very line.
  bool heldReturn = false;
  while (!stream.atEnd()) {
    const auto byte = static_cast<char>(stream.current());
    stream.take();
    if (byte == detail::partner_stream::lineFeed) return line;
    if (heldReturn) keep(detail::partner_stream::carriageReturn);
    heldReturn = byte == detail::partner_stream::carriageReturn;
    if (!heldReturn) keep(byte);
  }
  if (heldReturn) keep(detail::partner_stream::carriageReturn);
  return line;
}

}  // namespace checking
