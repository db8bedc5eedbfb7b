#include "checking/check_stream.h"

#include <type_traits>

#include "checking/check_files.h"
#include "checking/finish_check.h"
#include "checking/phrase.h"
#include "checking/stream_reader.h"
#include "checking/stream_texts.h"
#include "checking/verdict_cause.h"
#include "platform/files.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::check_stream {

constexpr auto readBeforeStartupMessage =
    phrase("Чтение до начала проверки", "Reading before the check started");

// Startup opens the checked files before the checker may read them: a read
// with none opened comes before it.
bool anyStreamAttached = false;

[[noreturn]] void failReadBeforeStartup() {
  finishFor({VerdictReason::readBeforeStartup}, verdictCheckFailed, readBeforeStartupMessage);
}

// A file that is there but cannot be read is no fault of the contestant's,
// nor an empty test, whatever the role; a missing output is the
// contestant's, a missing input or answer an empty stream.
void endUnlessOpened(const BoundedText& name, platform::OpenFailure failure, StreamRole role) {
  if (failure == platform::OpenFailure::refused) {
    finishFor({VerdictReason::readError}, verdictCheckFailed,
              BoundedText(openErrorMessage).append(name.view()).view());
  }
  if (failure == platform::OpenFailure::missing && role == roleOutput) {
    finishFor({VerdictReason::missingOutput}, verdictWrongFormat,
              BoundedText(missingFileMessage).append(name.view()).view());
  }
}

}  // namespace detail::check_stream

// The stream holds the platform's handle without knowing the platform.
static_assert(std::is_same_v<detail::platform::FileHandle, std::intptr_t>);
static_assert(detail::platform::noFile == -1);

void CheckStream::open(const char* path, StreamRole role) {
  BoundedText name;
  name.appendSystemName(path);
  const detail::platform::OpenedFile opened = detail::platform::openForReading(path);
  detail::keepIdentity(role, opened.identity);
  attach(name, opened.file, role);
  detail::check_stream::endUnlessOpened(name, opened.failure, role);
}

void CheckStream::openStandardInput(StreamRole role) {
  const BoundedText name(detail::standardInputName);
  const detail::platform::OpenedFile opened = detail::platform::openStandardInput();
  detail::keepIdentity(role, opened.identity);
  attach(name, opened.file, role);
  detail::check_stream::endUnlessOpened(name, opened.failure, role);
}

void CheckStream::attach(const BoundedText& name, std::intptr_t file, StreamRole role) {
  detail::check_stream::anyStreamAttached = true;
  name_ = name;
  role_ = role;
  next_ = filled_ = 0;
  buffer_ = ordinaryBuffer_;
  pipeBufferUntried_ = pipeBuffer_.size() > ordinaryBuffer_.size();
  file_ = file;
  opened_ = file != noFile;
  setAtEnd(!opened_);
  if (opened_) advance();
}

void CheckStream::close() {
  if (opened_) detail::platform::closeFile(file_);
  opened_ = false;
  file_ = noFile;
}

void CheckStream::streamError(ResultCode code, TextArgument message) const {
  detail::failStream(*this, {}, code, message.view());
}

void detail::failStream(const CheckStream& stream, VerdictCause cause, ResultCode code,
                        std::string_view message) {
  // Every read that finds nothing ends here, so this costs the readers nothing.
  if (!detail::check_stream::anyStreamAttached) detail::check_stream::failReadBeforeStartup();
  if (stream.role() == roleOutput) finishFor(cause, code, message);
  BoundedText blamed(message);
  blamed.append(" (").append(stream.name().view()).append(")");
  finishFor(cause, verdictCheckFailed, blamed.view());
}

bool CheckStream::atEndAfterBlanks() {
  // Also the test of an accepted verdict: before startup it would find an
  // empty output and accept.
  if (!detail::check_stream::anyStreamAttached) detail::check_stream::failReadBeforeStartup();
  detail::StreamReader::skipBlanks(*this);
  return atEnd();
}

bool CheckStream::refill() {
  // The last read filled the buffer: more is coming, perhaps much more.
  if (filled_ == buffer_.size() && pipeBufferUntried_) widenForPipe();
  const std::ptrdiff_t count = detail::platform::readFile(file_, buffer_.data(), buffer_.size());
  // A failed read is never taken for the end of the file: an output that
  // cannot be read must not be judged as if it had ended there.
  if (count < 0) {
    detail::failStream(*this, {VerdictReason::readError}, verdictCheckFailed,
                       detail::readErrorMessage);
  }
  next_ = 0;
  filled_ = static_cast<std::size_t>(count);
  return count > 0;
}

// Every byte of the buffer has been consumed, so the reads may move to
// another. The pipe is asked once: refused, it is read as it is, and a file
// that is no pipe is read as before.
void CheckStream::widenForPipe() {
  pipeBufferUntried_ = false;
  if (detail::platform::enlargePipe(file_, pipeBuffer_.size())) buffer_ = pipeBuffer_;
}

void CheckStream::readPastEnd() const {
  detail::failStream(*this, {VerdictReason::readPastEnd}, verdictCheckFailed,
                     detail::readPastEndMessage);
}

}  // namespace checking
