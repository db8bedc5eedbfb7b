#include "checking/check_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace checking {
namespace {

// A huge output costs one system call per 64 KiB, few enough to vanish
// beside the copying, while the buffer stays small enough to live in the
// cache and to touch few pages on an ordinary test.
constexpr std::size_t streamBufferSize = 64 * 1024;
// A judge may pipe the output in (check-icpc reads it from standard input).
// A pipe of Linux's default 64 KiB makes the writer and the checker take
// turns every 64 KiB; one of 1 MiB lets each run 16 times longer. The
// output's ordinary buffer is the start of its pipe buffer, so that the rest
// is never touched, nor counted in the process's memory, unless a pipe is
// read through it.
constexpr std::size_t pipeBufferSize = 1024 * 1024;

std::array<std::uint8_t, streamBufferSize> inputBuffer;
std::array<std::uint8_t, pipeBufferSize> outputBuffer;
std::array<std::uint8_t, streamBufferSize> answerBuffer;

CheckedFiles namedFiles;

platform::GuardedFile guarded(const CheckStream& stream, const char* path) {
  return {fileHandleOf(stream), path};
}

}  // namespace

CheckStream inputStream{inputBuffer};
CheckStream outputStream{std::span(outputBuffer).first(streamBufferSize), outputBuffer};
CheckStream answerStream{answerBuffer};

void nameCheckedFiles(const CheckedFiles& files) { namedFiles = files; }

std::array<platform::GuardedFile, 3> guardedCheckedFiles() {
  return {guarded(inputStream, namedFiles.input),
          guarded(outputStream, namedFiles.outputOnStandardInput ? "" : namedFiles.output),
          guarded(answerStream, namedFiles.answer)};
}

std::intptr_t fileHandleOf(const CheckStream& stream) { return stream.file_; }

void closeCheckedFiles() {
  inputStream.close();
  outputStream.close();
  answerStream.close();
}

}  // namespace checking
