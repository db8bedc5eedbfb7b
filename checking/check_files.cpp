#include "checking/check_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace checking {
namespace detail::check_files {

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

// The input's and the output's buffers start on pages of their own, so that
// reading a file of up to a page touches one page, never two: the first
// touch of a page is a fault, a few microseconds of a check that takes a few
// hundred. The answer's, mostly a few bytes, is better off on a page that
// the check touches anyway, which is where the crater programs' link places
// it (craters/startup_order.txt).
constexpr std::size_t pageSize = 4096;
alignas(pageSize) std::array<std::uint8_t, streamBufferSize> inputBuffer;
alignas(pageSize) std::array<std::uint8_t, pipeBufferSize> outputBuffer;
std::array<std::uint8_t, streamBufferSize> answerBuffer;

CheckedFiles namedFiles;
std::array<platform::FileIdentity, 3> openedIdentities;

platform::GuardedFile guarded(StreamRole role, const char* path) {
  const platform::FileIdentity& identity = openedIdentities[role];
  return {identity, identity.kind == platform::FileIdentity::Kind::none ? path : ""};
}

}  // namespace detail::check_files

constinit CheckStream inputStream{detail::check_files::inputBuffer};
constinit CheckStream outputStream{
    std::span(detail::check_files::outputBuffer).first(detail::check_files::streamBufferSize),
    detail::check_files::outputBuffer};
constinit CheckStream answerStream{detail::check_files::answerBuffer};

void detail::nameCheckedFiles(const CheckedFiles& files) {
  detail::check_files::namedFiles = files;
  detail::check_files::openedIdentities = {};
}

void detail::keepIdentity(StreamRole role, const detail::platform::FileIdentity& identity) {
  detail::check_files::openedIdentities[role] = identity;
}

std::array<detail::platform::GuardedFile, 3> detail::guardedCheckedFiles() {
  return {
      detail::check_files::guarded(roleInput, detail::check_files::namedFiles.input),
      detail::check_files::guarded(roleOutput, detail::check_files::namedFiles.outputOnStandardInput
                                                   ? ""
                                                   : detail::check_files::namedFiles.output),
      detail::check_files::guarded(roleAnswer, detail::check_files::namedFiles.answer)};
}

void detail::closeCheckedFiles() {
  inputStream.close();
  outputStream.close();
  answerStream.close();
}

}  // namespace checking
