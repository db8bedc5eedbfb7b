#include "tests/support/standin_run.h"

#include "checking/check_files.h"
#include "checking/result_file.h"
#include "tests/support/cp866_text.h"

namespace testing_support {

std::string consoleReport(int colour, std::string_view descriptionUtf8,
                          std::string_view commentCp866) {
  std::string transcript = "<" + std::to_string(colour) + ">" + cp866(descriptionUtf8);
  if (descriptionUtf8 == "ОШИБКА") transcript += "<tone>";
  std::string line = " ";
  line.append(commentCp866).append(" \r\n");
  // The console line is one bounded text too.
  return transcript.append("<7>").append(line.substr(0, 255));
}

std::string failureReport(std::string_view commentCp866) {
  return consoleReport(12, "ОШИБКА", commentCp866);
}

void StandinTest::SetUp() {
  standin::reset();
  checking::detail::closeCheckedFiles();
  // A check run by an earlier test named its files from a command line that
  // is gone with that test.
  checking::detail::nameCheckedFiles({});
  checking::detail::resultFileName = {};
}

}  // namespace testing_support
