#include "checking/on_demand_reading.h"

#include "checking/cp866.h"
#include "checking/stream_blame.h"
#include "checking/verdict_cause.h"
#include "platform/files.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::on_demand_opening {

constexpr auto missingFileMessage = cp866("Отсутствует файл ");
// How messages name standard input, which has no file name of its own.
constexpr std::string_view standardInputName = "stdin";

BoundedText attachOpened(OnDemandBytes& bytes, const BoundedText& name,
                         const detail::platform::OpenedFile& opened, StreamRole role) {
  if (opened.failure == detail::platform::OpenFailure::missing && role == roleOutput) {
    detail::finishFor({VerdictReason::missingOutput}, verdictWrongFormat,
                      BoundedText(missingFileMessage).append(name.view()).view());
  }
  if (opened.failure != detail::platform::OpenFailure::none) detail::failOpen(name.view());
  bytes.attach(opened.file);
  return name;
}

}  // namespace detail::on_demand_opening

BoundedText detail::openOnDemand(OnDemandBytes& bytes, const char* path, StreamRole role) {
  BoundedText name;
  name.appendSystemName(path);
  return detail::on_demand_opening::attachOpened(bytes, name,
                                                 detail::platform::openForReading(path), role);
}

BoundedText detail::openStandardInputOnDemand(OnDemandBytes& bytes, StreamRole role) {
  return detail::on_demand_opening::attachOpened(
      bytes, BoundedText(detail::on_demand_opening::standardInputName),
      detail::platform::openStandardInput(), role);
}

}  // namespace checking
