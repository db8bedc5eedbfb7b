// A fuzz input taken as a checked file: its first byte's remainder by three
// is the stream's role (what is left of that byte is the target's own), its
// second byte picks the stream's buffer size and how much a read may
// deliver, and the rest is the file, put in the stand-in's world.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "checking/check_stream.h"
#include "platform/standin/standin.h"

namespace fuzzing {

inline constexpr char fuzzedFileName[] = "f.txt";

struct FuzzedFile {
  checking::StreamRole role;
  std::span<std::uint8_t> buffer;  // for the stream that reads the file
  std::string content;
};

// For an input of at least two bytes.
inline FuzzedFile fuzzedFile(const std::uint8_t* data, std::size_t size) {
  // Sizes around the readers' own bounds: one byte, a token's 255 and 256,
  // the library's 64 KiB.
  constexpr std::size_t bufferSizes[] = {1, 2, 3, 7, 16, 255, 256, 4096, 65536};
  constexpr std::size_t readLimits[] = {0, 1, 3, 64};
  static std::array<std::uint8_t, 65536> storage;
  const std::size_t bufferSize = bufferSizes[data[1] % std::size(bufferSizes)];
  FuzzedFile file{static_cast<checking::StreamRole>(data[0] % 3),
                  std::span(storage.data(), bufferSize),
                  std::string(reinterpret_cast<const char*>(data + 2), size - 2)};
  standin::reset();
  standin::limitReadSize(readLimits[data[1] / std::size(bufferSizes) % std::size(readLimits)]);
  standin::addFile(fuzzedFileName, file.content);
  return file;
}

}  // namespace fuzzing
