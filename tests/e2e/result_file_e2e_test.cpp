// The file a verdict is written to, as hostile hosts meet it: a file-size
// limit, a name that leads to a checked file, a FIFO nobody reads. A verdict
// that cannot be written whole must never be left behind as one, and a
// checked file must never be overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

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

class ResultFile : public e2e::CheckTest {
 protected:
  void expectCheckedFilesUntouched() const {
    EXPECT_EQ(folder.read("in.txt"), twoCraters);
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

}  // namespace
