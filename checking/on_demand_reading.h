// What the streams that read on demand share: opening, and the token
// grammar over a stream with atEnd, current and take, and the endings of
// both, each with its reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/char_set.h"
#include "checking/check_stream.h"
#include "checking/cp866.h"
#include "checking/on_demand_bytes.h"
#include "checking/partner_stream.h"
#include "checking/reading_failures.h"
#include "checking/result_code.h"
#include "checking/stream_blame.h"
#include "checking/stream_texts.h"
#include "checking/strict_stream.h"
#include "checking/token_syntax.h"
#include "checking/verdict.h"
#include "checking/verdict_cause.h"

namespace checking::detail {

// Opens the file into `bytes` and returns its name as messages show it. A
// missing output is the contestant's format error; any other file that
// cannot be opened fails the check.
BoundedText openOnDemand(OnDemandBytes& bytes, const char* path, StreamRole role);
BoundedText openStandardInputOnDemand(OnDemandBytes& bytes, StreamRole role);

namespace on_demand_reading {

// A partner's fault is placed where its stream stands, a strict stream's
// where the refused item starts.
inline TextPosition placeOfFault(const PartnerStream& stream) { return stream.position(); }
inline TextPosition placeOfFault(const StrictStream& stream) { return stream.itemStart(); }

template <typename Stream>
[[noreturn]] void fail(const Stream& stream, VerdictCause cause, ResultCode code,
                       std::string_view message) {
  blameContent(stream.role(), stream.name().view(), cause, code, message, placeOfFault(stream));
}

template <typename Stream>
[[noreturn]] void refuseEnd(const Stream& stream, std::string_view expected) {
  fail(stream, {VerdictReason::earlyEnd}, verdictWrongFormat, unexpectedEndText(expected).view());
}

template <typename Stream>
[[noreturn]] void refuseToken(const Stream& stream, std::string_view token,
                              std::string_view expected) {
  fail(stream, {VerdictReason::refusedToken, token}, verdictWrongFormat,
       refusedTokenText(token, expected).view());
}

template <typename Stream>
[[noreturn]] void refuseOverlong(const Stream& stream) {
  fail(stream, {VerdictReason::overlongToken}, verdictWrongFormat, tokenTooLongMessage);
}

template <typename Stream>
[[noreturn]] void failPastEnd(const Stream& stream) {
  fail(stream, {VerdictReason::readPastEnd}, verdictCheckFailed, readPastEndMessage);
}

// The bytes from here up to a blank or the end, which is looked at and not
// consumed; a 256th byte ends the check.
template <typename Stream>
BoundedText collectToken(Stream& stream) {
  BoundedText token;
  while (!stream.atEnd() && !blanks.contains(stream.current())) {
    if (token.full()) refuseOverlong(stream);
    token.append(static_cast<char>(stream.current()));
    stream.take();
  }
  return token;
}

template <typename Int, typename Stream>
Int integerOfToken(const Stream& stream, std::string_view token) {
  std::optional<Int> value;
  if constexpr (sizeof(Int) == sizeof(std::int32_t)) {
    value = int32OfToken(token);
  } else {
    value = int64OfToken(token);
  }
  if (!value) refuseToken(stream, token, integerExpected);
  return *value;
}

}  // namespace on_demand_reading
}  // namespace checking::detail
