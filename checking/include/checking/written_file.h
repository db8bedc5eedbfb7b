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

// After a failed check: a file the check would have written, left from an
// earlier run, is emptied when it is a regular file and none of the checked
// files, so that its verdict cannot pass for this run's. Nothing is created.
void emptyStaleFile(const char* path);

}  // namespace checking
