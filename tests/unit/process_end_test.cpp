// The guard startup puts on the ends of the process that no verdict decided,
// seen through the stand-in, which records it instead of installing it.
#include <gtest/gtest.h>

#include <string>

#include "checking/finish_check.h"
#include "checking/startup.h"
#include "platform/process.h"
#include "tests/support/standin_run.h"

namespace {

using testing_support::runUntilEnd;

class ProcessEndTest : public testing_support::StandinTest {
 protected:
  void startCheck() {
    standin::addFile("in", "");
    standin::addFile("out", "");
    standin::addFile("ans", "");
    standin::CommandLine commandLine({"check", "in", "out", "ans"});
    checking::startup(commandLine.argc(), commandLine.argv());
  }
};

TEST_F(ProcessEndTest, StartupGuardsTheProcessEnd) {
  ASSERT_EQ(standin::processEndHandler(), nullptr);
  startCheck();
  EXPECT_NE(standin::processEndHandler(), nullptr);
}

// An exit handler or an abort met while the verdict is being reported (or
// after it, as Windows' ExitProcess may run the exit handlers) must leave
// the one report there is: the handler returns, ending nothing and showing
// nothing.
TEST_F(ProcessEndTest, AnEndAfterTheVerdictReportsNothingMore) {
  startCheck();
  const auto end = runUntilEnd([] { checking::finishCheck(checking::verdictOk); });
  ASSERT_EQ(end.status, 0);
  const std::string reported = standin::consoleTranscript();
  const checking::detail::platform::OtherEndHandler handler = standin::processEndHandler();
  ASSERT_NE(handler, nullptr);
  for (const checking::detail::platform::OtherEnd way :
       {checking::detail::platform::OtherEnd::exited,
        checking::detail::platform::OtherEnd::terminated,
        checking::detail::platform::OtherEnd::aborted}) {
    EXPECT_NO_THROW(handler(way)) << static_cast<int>(way);
  }
  EXPECT_EQ(standin::consoleTranscript(), reported);
}

}  // namespace
