// A stream with a pipe buffer asks for a larger pipe once a read has filled
// its ordinary buffer, and reads through the larger buffer only when the
// pipe was enlarged; everything it yields stays the same either way.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "checking/check_files.h"
#include "checking/check_stream.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::CheckStream;
using checking::roleOutput;
using testing_support::runUntilEnd;

constexpr std::size_t ordinarySize = 4096;
constexpr std::size_t pipeSize = 4 * ordinarySize;

// `count` reads of up to `capacity` bytes, as the stand-in records them.
std::vector<std::string> reads(std::size_t count, std::size_t capacity) {
  return std::vector<std::string>(count, "read " + std::to_string(capacity));
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Letters and digits that no two nearby reads share in the same place, so
// that a piece read twice, lost or out of order shows.
std::string content(std::size_t length) {
  std::string bytes(length, ' ');
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[i % 36];
  return bytes;
}

// How many reads of `capacity` take `length` bytes: the last one, which finds
// the end, takes none.
std::size_t readsFor(std::size_t length, std::size_t capacity) {
  return (length + capacity - 1) / capacity + 1;
}

struct PipeCase {
  std::string name;
  bool pipe;
  bool refused;           // the system will not enlarge the pipe
  std::size_t readLimit;  // 0: a read takes all the pipe holds
  std::size_t length;
  std::vector<std::string> calls;
};

void PrintTo(const PipeCase& given, std::ostream* out) { *out << given.name; }

const std::size_t longOutput = ordinarySize + 2 * pipeSize + 5;
const std::string enlarged = "enlarge " + std::to_string(pipeSize);
const std::string refusal = enlarged + " refused";

const PipeCase pipeCases[] = {
    {"ShortOutputThroughAPipeIsNeverEnlarged", true, false, 0, ordinarySize - 1,
     reads(2, ordinarySize)},
    {"PipeFillingTheFirstReadIsEnlargedAndReadInLargerPieces", true, false, 0, longOutput,
     joined({reads(1, ordinarySize),
             {enlarged},
             reads(readsFor(longOutput - ordinarySize, pipeSize), pipeSize)})},
    {"OutputOfExactlyOneBufferAsksAsIfMoreWereComing", true, false, 0, ordinarySize,
     joined({reads(1, ordinarySize), {enlarged}, reads(1, pipeSize)})},
    {"RefusedPipeIsReadAsBefore", true, true, 0, longOutput,
     joined({reads(1, ordinarySize),
             {refusal},
             reads(readsFor(longOutput, ordinarySize) - 1, ordinarySize)})},
    {"FileThatIsNoPipeIsReadAsBefore", false, false, 0, longOutput,
     joined({reads(1, ordinarySize),
             {refusal},
             reads(readsFor(longOutput, ordinarySize) - 1, ordinarySize)})},
    {"PipeFedInSmallPiecesIsNeverEnlarged", true, false, 1000, 3 * ordinarySize,
     reads(readsFor(3 * ordinarySize, 1000), ordinarySize)},
};

class PipeReading : public testing_support::StandinTest,
                    public testing::WithParamInterface<PipeCase> {
 protected:
  std::array<std::uint8_t, pipeSize> storage_{};
};

TEST_P(PipeReading, AsksOnceAfterAFullReadAndYieldsTheSameBytes) {
  const PipeCase& given = GetParam();
  const std::string bytes = content(given.length);
  standin::addFile("out.txt", bytes);
  if (given.pipe) standin::makePipe("out.txt");
  if (given.refused) standin::planFault({standin::Fault::pipeEnlarge, "out.txt", 0});
  standin::limitReadSize(given.readLimit);
  CheckStream stream{std::span(storage_).first(ordinarySize), storage_};
  stream.open("out.txt", roleOutput);
  std::string seen;
  while (!stream.atEnd()) seen += static_cast<char>(stream.advance());
  EXPECT_EQ(seen, bytes);
  EXPECT_EQ(standin::fileCalls("out.txt"), given.calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, PipeReading, testing::ValuesIn(pipeCases),
                         [](const testing::TestParamInfo<PipeCase>& given) {
                           return given.param.name;
                         });

class PipeBuffer : public testing_support::StandinTest {};

// The test input and the jury's answer have no pipe buffer: a pipe there is
// read as it is.
TEST_F(PipeBuffer, StreamWithoutOneNeverAsks) {
  std::array<std::uint8_t, ordinarySize> buffer{};
  CheckStream stream{buffer};
  standin::addFile("in.txt", content(longOutput));
  standin::makePipe("in.txt");
  stream.open("in.txt", checking::roleInput);
  while (!stream.atEnd()) stream.advance();
  EXPECT_EQ(standin::fileCalls("in.txt"), reads(readsFor(longOutput, ordinarySize), ordinarySize));
}

// A read that fails after the pipe was enlarged ends the check as any other.
TEST_F(PipeBuffer, ReadErrorAfterTheEnlargementFailsTheCheck) {
  std::array<std::uint8_t, pipeSize> storage{};
  CheckStream stream{std::span(storage).first(ordinarySize), storage};
  standin::addFile("out.txt", content(longOutput));
  standin::makePipe("out.txt");
  standin::planFault({standin::Fault::read, "out.txt", ordinarySize + pipeSize + 1});
  const auto end = runUntilEnd([&] {
    stream.open("out.txt", roleOutput);
    while (!stream.atEnd()) stream.advance();
  });
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console,
            testing_support::failureReport(testing_support::cp866("Ошибка чтения файла")));
  EXPECT_EQ(standin::fileCalls("out.txt"),
            joined({reads(1, ordinarySize), {enlarged}, reads(3, pipeSize)}));
}

// The contestant's output read from standard input, as check-icpc reads it:
// 64 KiB reads until one is full, then the pipe is asked for 1 MiB.
TEST_F(PipeBuffer, StandardInputOutputAsksForOneMebibyte) {
  constexpr std::size_t ordinary = 64 * 1024;
  constexpr std::size_t large = 1024 * 1024;
  const std::string bytes = content(ordinary + large + 1);
  standin::addFile(standin::standardInputName, bytes);
  standin::makePipe(standin::standardInputName);
  checking::outputStream.openStandardInput(roleOutput);
  std::string seen;
  while (!checking::outputStream.atEnd()) {
    seen += static_cast<char>(checking::outputStream.advance());
  }
  EXPECT_EQ(seen, bytes);
  EXPECT_EQ(standin::fileCalls(standin::standardInputName),
            joined({reads(1, ordinary),
                    {"enlarge " + std::to_string(large)},
                    reads(readsFor(large + 1, large), large)}));
}

}  // namespace
