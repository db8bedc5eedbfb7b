// A checked file that is a FIFO, fed by a writer as a judge's pipeline would:
// it is opened once and read like any stream, in every role.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/expected_output.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

// Feeds `bytes` into the FIFO once the checker opens it for reading. The
// FIFO is opened for reading here too when the run is over, so that a writer
// still waiting for a reader is let go whatever the checker did.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string bytes)
      : path_(std::move(path)), writer_([this, bytes = std::move(bytes)] {
          const int fifo = ::open(path_.c_str(), O_WRONLY);
          if (fifo < 0) return;
          static_cast<void>(::write(fifo, bytes.data(), bytes.size()));
          ::close(fifo);
        }) {}
  ~FifoWriter() {
    const int releasing = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    writer_.join();
    if (releasing >= 0) ::close(releasing);
  }

 private:
  std::string path_;
  std::thread writer_;
};

class FifoAsCheckedFile : public e2e::CheckTest, public testing::WithParamInterface<const char*> {};

TEST_P(FifoAsCheckedFile, IsReadOnceLikeAnyFile) {
  const std::string name = GetParam();
  const std::string bytes = folder.read(name);
  ASSERT_EQ(::unlink(folder.path(name).c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.path(name).c_str(), 0644), 0);
  CheckResult result;
  {
    const FifoWriter writer(folder.path(name), bytes);
    result = check();
  }
  EXPECT_EQ(result.exitStatus, 0) << name;
  EXPECT_EQ(result.terminal, e2e::report(10, "ok", "")) << name;
}

INSTANTIATE_TEST_SUITE_P(Roles, FifoAsCheckedFile, testing::Values("in.txt", "out.txt", "ans.txt"));

// A writer may leave its pipe non-blocking; a reader faster than the writer
// then finds no data yet, which is neither an end nor an error.
TEST(NonBlockingPipe, IsWaitedForUntilItsEnd) {
  e2e::TempFolder folder;
  folder.write("in.txt", e2e::twoCraters);
  folder.write("ans.txt", e2e::juryCount);
  std::filesystem::create_directory(folder.path("feedback"));
  CheckRun run;
  run.executable = run.programName = e2e::programBinary("check-icpc");
  run.parameters = {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")};
  run.pipedInput = e2e::acceptedOutput;
  run.inputChunk = 2;
  run.inputPauseMicroseconds = 20'000;
  run.nonBlockingInput = true;
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, 42);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "ok\n");
}

}  // namespace
