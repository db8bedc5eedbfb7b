#include "checking/written_file.h"

#include "checking/check_files.h"
#include "platform/files.h"

namespace checking {

bool writeGuardedFile(const char* path, std::string_view content) {
  return platform::writeNewFile(path, content, guardedCheckedFiles());
}

}  // namespace checking
