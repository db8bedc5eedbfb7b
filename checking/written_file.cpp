#include "checking/written_file.h"

#include "checking/check_files.h"
#include "platform/files.h"

namespace checking {

bool writeGuardedFile(const char* path, std::string_view content) {
  return detail::platform::replaceFileContent(path, content, detail::guardedCheckedFiles());
}

void emptyStaleFile(const char* path) {
  static_cast<void>(detail::platform::emptyExistingFile(path, detail::guardedCheckedFiles()));
}

}  // namespace checking
