#include "checking/startup.h"

#include <string_view>

#include "checking/blank_scan.h"
#include "checking/check_files.h"
#include "checking/cp866.h"
#include "checking/protocol.h"
#include "platform/process.h"

namespace checking {
namespace {

constexpr auto usageIntroduction =
    cp866("Тестирующая программа должна вызываться со следующими параметрами:");

// The program's name as the judge's tools print it: the path up to the last
// backslash is dropped, and a path without one is kept whole.
std::string_view programName(std::string_view path) {
  const std::size_t lastBackslash = path.rfind('\\');
  return lastBackslash == std::string_view::npos ? path : path.substr(lastBackslash + 1);
}

}  // namespace

void failWithUsage(std::string_view parameters) {
  BoundedText program;
  program.appendSystemName(platform::parameter(0));
  BoundedText usage(usageIntroduction);
  usage.append(systemLineBreak).append(programName(program.view())).append(parameters);
  Verdict verdict = checkFailure(usage.view());
  verdict.lineBreakAt = usageIntroduction.size;
  finishWithVerdict(verdict);
}

void startup(int argc, char** argv) {
  chooseBlankScan();
  platform::recordCommandLine(argc, argv);
  const CheckedFiles files = protocol::readCommandLine();
  nameCheckedFiles(files);
  inputStream.open(files.input, roleInput);
  if (files.outputOnStandardInput) {
    outputStream.openStandardInput(roleOutput);
  } else {
    outputStream.open(files.output, roleOutput);
  }
  answerStream.open(files.answer, roleAnswer);
}

}  // namespace checking
