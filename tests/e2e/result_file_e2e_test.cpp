// The file a verdict is written to, as hostile hosts meet it: a file-size
// limit, a name that leads to a checked file, a FIFO nobody reads. A verdict
// that cannot be written whole must never be left behind as one, and a
// checked file must never be overwritten.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
using e2e::failure;

using e2e::acceptedOutput;
using e2e::juryCount;
using e2e::twoCraters;

const std::string cannotCreate = "Невозможно создать файл с результатом проверки ";
// A test whose input fails the check as it is read.
const std::string brokenInput = "2\n0 0 five\n";

class ResultFile : public e2e::CheckTest {
 protected:
  void expectCheckedFilesUntouched(const std::string& input = twoCraters) const {
    EXPECT_EQ(folder.read("in.txt"), input);
    EXPECT_EQ(folder.read("ans.txt"), juryCount);
    const std::string output = folder.read("out.txt");
    EXPECT_TRUE(output == acceptedOutput || output == "<none>") << output;
  }
};

// Killed by SIGXFSZ, the checker would leave the lines it got out as if they
// were the verdict; the write must fail instead, and leave nothing behind.
TEST_F(ResultFile, SizeLimitFailsTheCheckAndLeavesTheFileEmpty) {
  folder.write("res.txt", std::string(5000, '#'));
  CheckRun run;
  run.fileSizeLimit = 20;
  const CheckResult result = check(folder.path("res.txt"), run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal, failure(cannotCreate + folder.path("res.txt")));
  EXPECT_EQ(folder.read("res.txt"), "");
}

TEST_F(ResultFile, FifoWithoutReaderFailsTheCheckAtOnce) {
  ASSERT_EQ(::mkfifo(folder.path("res.fifo").c_str(), 0644), 0);
  const CheckResult result = check(folder.path("res.fifo"));
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal, failure(cannotCreate + folder.path("res.fifo")));
}

enum class Route { sameName, hardLink, symbolicLink };

struct SameFileCase {
  const char* what;
  const char* checked;  // the checked file the result name leads to
  Route route;
  bool outputMissing;  // so that the answer is never opened
};

void PrintTo(const SameFileCase& c, std::ostream* out) { *out << c.what; }

class ResultIsACheckedFile : public ResultFile, public testing::WithParamInterface<SameFileCase> {
 protected:
  std::string routeTo(const SameFileCase& c) const {
    const std::string target = folder.path(c.checked);
    if (c.route == Route::sameName) return target;
    const std::string name = folder.path("res.txt");
    if (c.route == Route::hardLink) {
      std::filesystem::create_hard_link(target, name);
    } else {
      std::filesystem::create_symlink(target, name);
    }
    return name;
  }
};

TEST_P(ResultIsACheckedFile, FailsTheCheckAndLeavesTheFileAsItWas) {
  const SameFileCase& c = GetParam();
  if (c.outputMissing) std::filesystem::remove(folder.path("out.txt"));
  const std::string name = routeTo(c);
  const CheckResult result = check(name);
  EXPECT_EQ(result.exitStatus, 5) << c.what;
  EXPECT_EQ(result.terminal, failure(cannotCreate + name)) << c.what;
  expectCheckedFilesUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ResultIsACheckedFile,
    testing::Values(
        SameFileCase{"the input's name", "in.txt", Route::sameName, false},
        SameFileCase{"the output's name", "out.txt", Route::sameName, false},
        SameFileCase{"the answer's name", "ans.txt", Route::sameName, false},
        SameFileCase{"a hard link to the answer", "ans.txt", Route::hardLink, false},
        SameFileCase{"a symbolic link to the input", "in.txt", Route::symbolicLink, false},
        SameFileCase{"the unopened answer's name", "ans.txt", Route::sameName, true},
        SameFileCase{"a hard link to the unopened answer", "ans.txt", Route::hardLink, true}));

// Every checked file open at once, and not one descriptor to spare: the
// checked files are closed before the result file is written, and the
// result file's close check needs the descriptor one of them had.
TEST_F(ResultFile, IsWrittenWithNoDescriptorToSpare) {
  constexpr long long standardAndCheckedDescriptors = 3 + 3;
  CheckRun run;
  run.descriptorLimit = standardAndCheckedDescriptors + 1;
  const CheckResult result = check(folder.path("res.txt"), run);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.terminal, "");
  EXPECT_EQ(folder.read("res.txt"), e2e::resultFile(0, "ok", ""));
}

// A judge that reuses a result path after a failed check must not read the
// earlier test's verdict as this one's.
TEST_F(ResultFile, AcceptedEarlierTestsVerdictIsEmptiedByAFailedCheck) {
  ASSERT_EQ(check(folder.path("res.txt")).exitStatus, 0);
  ASSERT_EQ(folder.read("res.txt"), e2e::resultFile(0, "ok", ""));
  folder.write("in.txt", brokenInput);
  const CheckResult result = check(folder.path("res.txt"));
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(folder.read("res.txt"), "");
}

TEST_F(ResultFile, FailedCheckCreatesNoResultFile) {
  folder.write("in.txt", brokenInput);
  EXPECT_EQ(check(folder.path("res.txt")).exitStatus, 5);
  EXPECT_EQ(folder.read("res.txt"), "<none>");
}

// A FIFO with a reader could be written; after a failed check nothing goes
// there, since it holds no earlier verdict to empty.
TEST_F(ResultFile, FifoIsNotWrittenByAFailedCheck) {
  const std::string fifo = folder.path("res.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  folder.write("in.txt", brokenInput);
  EXPECT_EQ(check(fifo).exitStatus, 5);
  char byte = 0;
  EXPECT_EQ(::read(reader, &byte, 1), 0) << "the FIFO was written";
  ::close(reader);
}

// The name leads to a checked file, by its identity kept from its open.
TEST_F(ResultFile, CheckedFileIsNotEmptiedByAFailedCheck) {
  std::filesystem::create_hard_link(folder.path("ans.txt"), folder.path("res.txt"));
  folder.write("in.txt", brokenInput);
  EXPECT_EQ(check(folder.path("res.txt")).exitStatus, 5);
  expectCheckedFilesUntouched(brokenInput);
}

// The ICPC protocol leaves its message in the feedback directory, which must
// not lead to a checked file either.
class FeedbackFile : public ResultIsACheckedFile {};

TEST_P(FeedbackFile, ThatIsACheckedFileFailsTheCheck) {
  const SameFileCase& c = GetParam();
  std::filesystem::create_directory(folder.path("feedback"));
  const std::string message = folder.path("feedback/judgemessage.txt");
  if (c.route == Route::hardLink) {
    std::filesystem::create_hard_link(folder.path(c.checked), message);
  } else {
    std::filesystem::create_symlink(folder.path(c.checked), message);
  }
  CheckRun run;
  run.executable = run.programName = e2e::programBinary("check-icpc");
  run.parameters = {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")};
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(folder.read("feedback/judgeerror.txt"), "ОШИБКА " + cannotCreate + message + "\n");
  EXPECT_EQ(result.standardError, "");
  expectCheckedFilesUntouched();
}

INSTANTIATE_TEST_SUITE_P(Links, FeedbackFile,
                         testing::Values(SameFileCase{"a hard link to the answer", "ans.txt",
                                                      Route::hardLink, false},
                                         SameFileCase{"a symbolic link to the input", "in.txt",
                                                      Route::symbolicLink, false}));

// Every program's written file after a failed check: an earlier run's file
// there is emptied; none is created where there was none.
struct StaleFileCase {
  const char* program;
  std::vector<std::string> parameters;  // names in braces are files of the test's folder
  bool outputOnStandardInput;
  const char* written;
};

void PrintTo(const StaleFileCase& c, std::ostream* out) { *out << c.program; }

class StaleWrittenFile : public ResultFile, public testing::WithParamInterface<StaleFileCase> {
 protected:
  CheckResult runBroken() const {
    const StaleFileCase& c = GetParam();
    folder.write("in.txt", brokenInput);
    std::filesystem::create_directories(folder.path("feedback"));
    CheckRun run;
    run.executable = run.programName = e2e::programBinary(c.program);
    for (const std::string& parameter : c.parameters) {
      run.parameters.push_back(e2e::inFolder(folder, parameter));
    }
    if (c.outputOnStandardInput) run.standardInput = folder.path("out.txt");
    return e2e::runCheck(run);
  }
};

TEST_P(StaleWrittenFile, IsEmptiedByAFailedCheck) {
  std::filesystem::create_directories(folder.path("feedback"));
  folder.write(GetParam().written, "an earlier run's verdict");
  EXPECT_EQ(runBroken().exitStatus, 5);
  EXPECT_EQ(folder.read(GetParam().written), "");
  expectCheckedFilesUntouched(brokenInput);
}

TEST_P(StaleWrittenFile, IsNotCreatedByAFailedCheck) {
  EXPECT_EQ(runBroken().exitStatus, 5);
  EXPECT_EQ(folder.read(GetParam().written), "<none>");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StaleWrittenFile,
    testing::Values(StaleFileCase{"check",
                                  {"{in.txt}", "{out.txt}", "{ans.txt}", "{res.txt}"},
                                  false,
                                  "res.txt"},
                    StaleFileCase{"check-icpc",
                                  {"{in.txt}", "{ans.txt}", "{feedback}"},
                                  true,
                                  "feedback/judgemessage.txt"},
                    StaleFileCase{"check-picture",
                                  {"{in.txt}", "{out.txt}", "{ans.txt}", "{picture.svg}"},
                                  false,
                                  "picture.svg"}),
    [](const testing::TestParamInfo<StaleFileCase>& row) {
      std::string name = row.param.program;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// The ICPC protocol still leaves the failure where the judge looks for it.
TEST_F(ResultFile, FailedIcpcCheckEmptiesTheMessageAndLeavesTheError) {
  std::filesystem::create_directory(folder.path("feedback"));
  folder.write("feedback/judgemessage.txt", "AC");
  folder.write("in.txt", brokenInput);
  CheckRun run;
  run.executable = run.programName = e2e::programBinary("check-icpc");
  run.parameters = {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")};
  run.standardInput = folder.path("out.txt");
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "");
  const std::string error = folder.read("feedback/judgeerror.txt");
  EXPECT_EQ(error.rfind("ОШИБКА ", 0), 0u) << error;
  // Said once: standard error takes it only when judgeerror.txt cannot.
  EXPECT_EQ(result.standardError, "");
}

}  // namespace
