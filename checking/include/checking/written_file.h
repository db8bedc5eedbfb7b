// Files a check writes for the judging system: a result file, a feedback
// message, a picture.
#pragma once

#include <string_view>

namespace checking {

// Makes `content` the whole of the file at `path`, created or written over,
// in one write. False when that could not be done, and then no part of
// `content` is left there as if it were the whole. A name that leads to one
// of the checked files, by whatever name or link, is never written, nor is a
// FIFO that nobody reads; a regular file whose writing failed is left empty.
[[nodiscard]] bool writeGuardedFile(const char* path, std::string_view content);

}  // namespace checking
