#include "checking/check_files.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "checking/stream_reader.h"

namespace checking {
namespace {

// A huge output costs one system call per 64 KiB, few enough to vanish
// beside the copying, while the buffer stays small enough to live in the
// cache and to touch few pages on an ordinary test.
constexpr std::size_t streamBufferSize = 64 * 1024;

std::array<std::uint8_t, streamBufferSize> inputBuffer;
std::array<std::uint8_t, streamBufferSize> outputBuffer;
std::array<std::uint8_t, streamBufferSize> answerBuffer;

CheckedFiles namedFiles;

platform::GuardedFile guarded(const CheckStream& stream, const char* path) {
  return {StreamReader::fileOf(stream), path};
}

}  // namespace

CheckStream inputStream{inputBuffer};
CheckStream outputStream{outputBuffer};
CheckStream answerStream{answerBuffer};

void nameCheckedFiles(const CheckedFiles& files) { namedFiles = files; }

std::array<platform::GuardedFile, 3> guardedCheckedFiles() {
  return {guarded(inputStream, namedFiles.input),
          guarded(outputStream, namedFiles.outputOnStandardInput ? "" : namedFiles.output),
          guarded(answerStream, namedFiles.answer)};
}

void closeCheckedFiles() {
  inputStream.close();
  outputStream.close();
  answerStream.close();
}

}  // namespace checking
