// The written files of every program as hostile hosts meet them, without a
// terminal, so that the same cases hold for the Windows build under Wine: a
// message file that leads to the file on standard input, a written file that
// is a FIFO nobody reads, a file-size limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/expected_output.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

class HeadlessWrittenFile : public e2e::CheckTest {
 protected:
  CheckResult runProgram(const std::string& program, std::vector<std::string> parameters,
                         CheckRun run = {}) const {
    run.executable = run.programName = e2e::programBinary(program);
    run.controllingTerminal = false;
    for (std::string& parameter : parameters) parameter = e2e::inFolder(folder, parameter);
    run.parameters = parameters;
    return e2e::runCheck(run);
  }
};

// Standard input's identity, however the system gives it, must not stand in
// the way of the message file it is not.
TEST_F(HeadlessWrittenFile, MessageIsWrittenBesideTheOutputOnStandardInput) {
  std::filesystem::create_directory(folder.path("feedback"));
  CheckRun run;
  run.standardInput = folder.path("out.txt");
  const CheckResult result = runProgram("check-icpc", {"{in.txt}", "{ans.txt}", "{feedback}"}, run);
  EXPECT_EQ(result.exitStatus, 42);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "ok\n");
}

enum class Link { hard, symbolic };

void PrintTo(Link link, std::ostream* out) {
  *out << (link == Link::hard ? "hard link" : "symbolic link");
}

class HeadlessMessageLinkedToStandardInput : public HeadlessWrittenFile,
                                             public testing::WithParamInterface<Link> {};

// The output comes on standard input, known only by its handle: a message
// file that is that file by another name must not be written over it.
TEST_P(HeadlessMessageLinkedToStandardInput, FailsTheCheckAndLeavesTheOutputAsItWas) {
  std::filesystem::create_directory(folder.path("feedback"));
  const std::string message = folder.path("feedback/judgemessage.txt");
  if (GetParam() == Link::hard) {
    std::filesystem::create_hard_link(folder.path("out.txt"), message);
  } else {
    std::filesystem::create_symlink(folder.path("out.txt"), message);
  }
  CheckRun run;
  run.standardInput = folder.path("out.txt");
  const CheckResult result = runProgram("check-icpc", {"{in.txt}", "{ans.txt}", "{feedback}"}, run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(folder.read("out.txt"), e2e::acceptedOutput);
}

INSTANTIATE_TEST_SUITE_P(Links, HeadlessMessageLinkedToStandardInput,
                         testing::Values(Link::hard, Link::symbolic));

struct WrittenFifoCase {
  const char* program;
  const char* message;  // on standard error, after the FIFO's path
};

void PrintTo(const WrittenFifoCase& c, std::ostream* out) { *out << c.program; }

class HeadlessWrittenFifo : public HeadlessWrittenFile,
                            public testing::WithParamInterface<WrittenFifoCase> {};

// What is written into a FIFO nobody reads is lost: the verdict would be
// reported delivered.
TEST_P(HeadlessWrittenFifo, WithoutReaderFailsTheCheck) {
  ASSERT_EQ(::mkfifo(folder.path("written.fifo").c_str(), 0644), 0);
  const CheckResult result =
      runProgram(GetParam().program, {"{in.txt}", "{out.txt}", "{ans.txt}", "{written.fifo}"});
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_NE(result.standardError.find(GetParam().message), std::string::npos)
      << result.standardError;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, HeadlessWrittenFifo,
    testing::Values(WrittenFifoCase{"check", "Невозможно создать файл с результатом проверки "},
                    WrittenFifoCase{"check-picture", "Невозможно создать файл с рисунком "}),
    [](const testing::TestParamInfo<WrittenFifoCase>& row) {
      return row.param.program == std::string("check") ? "check" : "check_picture";
    });

// A result that does not fit under the limit never passes for a verdict:
// the check fails and leaves the file empty, or (Wine, which retries a short
// write itself and meets the limit's signal) the checker is killed, which no
// judge takes for a verdict.
TEST_F(HeadlessWrittenFile, ResultPastAFileSizeLimitIsNoVerdict) {
  folder.write("res.txt", std::string(5000, '#'));
  CheckRun run;
  run.fileSizeLimit = 20;
  const CheckResult result =
      runProgram("check", {"{in.txt}", "{out.txt}", "{ans.txt}", "{res.txt}"}, run);
  EXPECT_NE(result.exitStatus, 0);
  if (result.exitStatus == 5) {
    EXPECT_EQ(folder.read("res.txt"), "");
  } else {
    EXPECT_EQ(result.exitStatus, -1) << "neither a failure nor a kill";
  }
}

}  // namespace
