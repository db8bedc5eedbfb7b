#include "checking/check_files.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace checking {
namespace {

// Large enough that reading a huge output costs one system call per quarter
// mebibyte; only the part a file fills is ever touched.
constexpr std::size_t streamBufferSize = 256 * 1024;

std::array<std::uint8_t, streamBufferSize> inputBuffer;
std::array<std::uint8_t, streamBufferSize> outputBuffer;
std::array<std::uint8_t, streamBufferSize> answerBuffer;

}  // namespace

CheckStream inputStream{inputBuffer};
CheckStream outputStream{outputBuffer};
CheckStream answerStream{answerBuffer};
FileName resultFileName;

void closeCheckedFiles() {
  inputStream.close();
  outputStream.close();
  answerStream.close();
}

}  // namespace checking
