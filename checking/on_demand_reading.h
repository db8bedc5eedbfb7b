// What the streams that read on demand share: opening, and the token
// grammar over a stream with atEnd, current, take and streamError.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/char_set.h"
#include "checking/check_stream.h"
#include "checking/cp866.h"
#include "checking/on_demand_bytes.h"
#include "checking/reading_failures.h"
#include "checking/result_code.h"
#include "checking/token_syntax.h"

namespace checking::detail {

// Opens the file into `bytes` and returns its name as messages show it. A
// missing output is the contestant's format error; any other file that
// cannot be opened fails the check.
BoundedText openOnDemand(OnDemandBytes& bytes, const char* path, StreamRole role);
BoundedText openStandardInputOnDemand(OnDemandBytes& bytes, StreamRole role);

namespace on_demand_reading {

inline constexpr auto readPastEndMessage = cp866("Чтение после конца файла");

template <typename Stream>
[[noreturn]] void refuseEnd(const Stream& stream, std::string_view expected) {
  stream.streamError(verdictWrongFormat, unexpectedEndText(expected).view());
}

template <typename Stream>
[[noreturn]] void refuseToken(const Stream& stream, std::string_view token,
                              std::string_view expected) {
  stream.streamError(verdictWrongFormat, refusedTokenText(token, expected).view());
}

// The bytes from here up to a blank or the end, which is looked at and not
// consumed; a 256th byte ends the check.
template <typename Stream>
BoundedText collectToken(Stream& stream) {
  BoundedText token;
  while (!stream.atEnd() && !blanks.contains(stream.current())) {
    if (token.full()) stream.streamError(verdictWrongFormat, tokenTooLongMessage);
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
