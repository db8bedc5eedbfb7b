#include "checking/check_stream.h"

#include <type_traits>

#include "checking/cp866.h"
#include "checking/finish_check.h"
#include "checking/stream_reader.h"
#include "platform/files.h"

namespace checking {
namespace {

constexpr auto missingFileMessage = cp866("Отсутствует файл ");
constexpr auto openErrorMessage = cp866("Ошибка открытия файла ");
constexpr auto readErrorMessage = cp866("Ошибка чтения файла");
constexpr auto readPastEndMessage = cp866("Чтение после конца файла");
// How messages name standard input, which has no file name of its own.
constexpr std::string_view standardInputName = "stdin";

}  // namespace

// The stream holds the platform's handle without knowing the platform.
static_assert(std::is_same_v<platform::FileHandle, std::intptr_t>);
static_assert(platform::noFile == -1);

void CheckStream::open(const char* path, StreamRole role) {
  BoundedText name;
  name.appendSystemName(path);
  attach(name, platform::openForReading(path), role);
}

void CheckStream::openStandardInput(StreamRole role) {
  attach(BoundedText(standardInputName), platform::openStandardInput(), role);
}

void CheckStream::attach(const BoundedText& name, const platform::OpenedFile& opened,
                         StreamRole role) {
  name_ = name;
  role_ = role;
  next_ = filled_ = 0;
  buffer_ = ordinaryBuffer_;
  pipeBufferUntried_ = pipeBuffer_.size() > ordinaryBuffer_.size();
  file_ = opened.file;
  opened_ = opened.failure == platform::OpenFailure::none;
  setAtEnd(!opened_);
  if (opened.failure == platform::OpenFailure::refused) {
    // Whatever the role: a file that is there but cannot be read is no fault
    // of the contestant's, nor an empty test.
    finishCheck(verdictCheckFailed, BoundedText(openErrorMessage).append(name_.view()).view());
  }
  if (opened.failure == platform::OpenFailure::missing) {
    if (role == roleOutput)
      streamError(verdictWrongFormat, BoundedText(missingFileMessage).append(name_.view()).view());
    return;
  }
  advance();
}

void CheckStream::close() {
  if (opened_) platform::closeFile(file_);
  opened_ = false;
  file_ = noHandle;
}

void CheckStream::streamError(ResultCode code, std::string_view message) const {
  if (role_ == roleOutput) finishCheck(code, message);
  BoundedText blamed(message);
  blamed.append(" (").append(name_.view()).append(")");
  finishCheck(verdictCheckFailed, blamed.view());
}

bool CheckStream::atEndAfterBlanks() {
  StreamReader::skipBlanks(*this);
  return atEnd();
}

bool CheckStream::refill() {
  // The last read filled the buffer: more is coming, perhaps much more.
  if (filled_ == buffer_.size() && pipeBufferUntried_) widenForPipe();
  const std::ptrdiff_t count = platform::readFile(file_, buffer_.data(), buffer_.size());
  // A failed read is never taken for the end of the file: an output that
  // cannot be read must not be judged as if it had ended there.
  if (count < 0) streamError(verdictCheckFailed, readErrorMessage);
  next_ = 0;
  filled_ = static_cast<std::size_t>(count);
  return count > 0;
}

// Every byte of the buffer has been consumed, so the reads may move to
// another. The pipe is asked once: refused, it is read as it is, and a file
// that is no pipe is read as before.
void CheckStream::widenForPipe() {
  pipeBufferUntried_ = false;
  if (platform::enlargePipe(file_, pipeBuffer_.size())) buffer_ = pipeBuffer_;
}

void CheckStream::readPastEnd() const { streamError(verdictCheckFailed, readPastEndMessage); }

void StreamReader::skipBlankRun(CheckStream& stream) {
  skipRun(stream, blanks, [](const std::uint8_t* from, const std::uint8_t* end) {
    return findNonBlank(from, end);
  });
}

}  // namespace checking
