#include "checking/on_demand_reading.h"

#include "checking/check_files.h"
#include "checking/stream_blame.h"
#include "checking/stream_texts.h"
#include "checking/verdict_cause.h"
#include "platform/files.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::on_demand_opening {

BoundedText attachOpened(OnDemandBytes& bytes, const BoundedText& name,
                         const detail::platform::OpenedFile& opened, StreamRole role) {
  if (opened.failure == detail::platform::OpenFailure::missing && role == roleOutput) {
    detail::finishFor({VerdictReason::missingOutput}, verdictWrongFormat,
                      BoundedText(missingFileMessage).append(name.view()).view());
  }
  if (opened.failure != detail::platform::OpenFailure::none) detail::failOpen(name.view());
  // A validator's test input is its one checked file: no file it writes, a
  // result file among them, may be that one.
  if (role == roleValidatedInput) detail::keepIdentity(roleInput, opened.identity);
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
  return detail::on_demand_opening::attachOpened(bytes, BoundedText(detail::standardInputName),
                                                 detail::platform::openStandardInput(), role);
}

}  // namespace checking
