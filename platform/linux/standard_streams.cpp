#if !defined(_WIN32)

#include "platform/standard_streams.h"

#include <unistd.h>

#include "platform/files.h"
#include "platform/linux/descriptors.h"
#include "platform/linux/start_state.h"

namespace checking::detail::platform {
bool writeStandard(StandardStream stream, std::string_view bytes) {
  const int descriptor =
      stream == StandardStream::output ? linux_io::standardOutput : linux_io::standardError;
  // Held on /dev/null since the start, a closed stream would swallow a score
  // or a message and report it delivered.
  return linux_start::wasOpenAtStart(descriptor) && linux_io::writeAll(descriptor, bytes);
}

OpenedFile openStandardInput() {
  // Held on /dev/null since the start, a closed standard input would read as
  // an empty output and blame the contestant for the judge's slip.
  if (!linux_start::wasOpenAtStart(linux_io::standardInput))
    return {noFile, OpenFailure::refused, {}};
  return {linux_io::standardInput, OpenFailure::none,
          linux_io::identityOf(linux_io::standardInput)};
}

}  // namespace checking::detail::platform

#endif  // !defined(_WIN32)
