#include "checking/message_output.h"

#include <algorithm>

#include "checking/written_file.h"
#include "platform/standard_streams.h"

namespace checking {

PrefixedLine::PrefixedLine(std::string_view prefix, std::string_view line) {
  prefix = prefix.substr(0, prefixCapacity);
  line = line.substr(0, lineCapacity);
  size_ = std::copy(prefix.begin(), prefix.end(), bytes_.begin()) - bytes_.begin();
  size_ = std::copy(line.begin(), line.end(), bytes_.begin() + size_) - bytes_.begin();
  bytes_[size_++] = '\n';
}

bool writeLine(StandardStream stream, std::string_view prefix, std::string_view line) {
  return writeText(stream, PrefixedLine(prefix, line).view());
}

bool writeText(StandardStream stream, std::string_view text) {
  const detail::platform::StandardStream platformStream =
      stream == StandardStream::output ? detail::platform::StandardStream::output
                                       : detail::platform::StandardStream::error;
  return detail::platform::writeStandard(platformStream, text);
}

bool writeLineFile(const char* path, std::string_view line) {
  return writeGuardedFile(path, PrefixedLine("", line).view());
}

}  // namespace checking
