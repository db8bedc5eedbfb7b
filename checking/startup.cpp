#include "checking/startup.h"

#include <string_view>

#include "checking/check_files.h"
#include "checking/finish_check.h"
#include "platform/cp866.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr auto usageIntroduction =
    platform::cp866("Тестирующая программа должна вызываться со следующими параметрами:");
constexpr std::string_view usageParameters =
    " <input file> <output file> <answer file> [<result file>]";

enum Parameter { inputParameter = 1, outputParameter, answerParameter, resultParameter };

// The program's name as the judge's tools print it: the path up to the last
// backslash is dropped, and a path without one is kept whole.
std::string_view programName(std::string_view path) {
  const std::size_t lastBackslash = path.rfind('\\');
  return lastBackslash == std::string_view::npos ? path : path.substr(lastBackslash + 1);
}

[[noreturn]] void failWithUsage() {
  BoundedText program;
  program.appendSystemName(platform::parameter(0));
  BoundedText usage(usageIntroduction);
  usage.append("\r\n").append(programName(program.view())).append(usageParameters);
  finishCheck(verdictCheckFailed, usage.view());
}

}  // namespace

void startup() {
  const int count = platform::parameterCount();
  if (count != answerParameter && count != resultParameter) failWithUsage();
  // Recorded before any file is opened, so that a verdict from opening (a
  // missing output) is already written to the result file.
  resultFileName.path = count == resultParameter ? platform::parameter(resultParameter) : "";
  resultFileName.text.clear();
  resultFileName.text.appendSystemName(resultFileName.path);
  inputStream.open(platform::parameter(inputParameter), roleInput);
  outputStream.open(platform::parameter(outputParameter), roleOutput);
  answerStream.open(platform::parameter(answerParameter), roleAnswer);
}

}  // namespace checking
