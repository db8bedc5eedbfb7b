// Runs that share one written file by mistake, as a judge that reuses a path
// makes them: many at once, with different verdicts. Each run is held after
// its write (CRATERS_FAULT=hold:...), so that without runs taking turns
// their writes and cuts interleave; afterwards the file must hold exactly
// one run's whole output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/expected_output.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

// Accepted, wrong and badly formatted: three outputs of different lengths.
const std::vector<std::string> outputs = {"2 2 1\n", "2 1 2\n", "2 2 1 x\n"};

struct SharingProgram {
  const char* name;
  const char* binary;  // the build with wrapped system calls
  // The parameters; "{out}" is the output's file, other names in braces are
  // files of the test's folder.
  std::vector<std::string> parameters;
  bool outputOnStandardInput;
  const char* written;  // the shared file, in the folder
};

void PrintTo(const SharingProgram& program, std::ostream* out) { *out << program.name; }

const SharingProgram sharingPrograms[] = {
    {"check",
     CHECK_FAULTS_BINARY,
     {"{in.txt}", "{out}", "{ans.txt}", "{shared/res.txt}"},
     false,
     "shared/res.txt"},
    {"check-icpc",
     CHECK_ICPC_FAULTS_BINARY,
     {"{in.txt}", "{ans.txt}", "{shared}"},
     true,
     "shared/judgemessage.txt"},
    {"check-picture",
     CHECK_PICTURE_FAULTS_BINARY,
     {"{in.txt}", "{out}", "{ans.txt}", "{shared/picture.svg}"},
     false,
     "shared/picture.svg"},
};

class SharedWrittenFile : public testing::TestWithParam<SharingProgram> {
 protected:
  void SetUp() override {
    folder.write("in.txt", e2e::twoCraters);
    folder.write("ans.txt", e2e::juryCount);
    std::filesystem::create_directory(folder.path("shared"));
    for (std::size_t verdict = 0; verdict < outputs.size(); ++verdict) {
      folder.write(outputName(verdict), outputs[verdict]);
    }
  }

  static std::string outputName(std::size_t verdict) {
    return "out" + std::to_string(verdict) + ".txt";
  }

  CheckResult runFor(std::size_t verdict) const {
    const SharingProgram& program = GetParam();
    const std::string output = outputName(verdict);
    CheckRun run;
    run.executable = run.programName = program.binary;
    run.controllingTerminal = false;
    run.environment.push_back(std::string("CRATERS_FAULT=hold:") +
                              std::filesystem::path(program.written).filename().string());
    for (const std::string& parameter : program.parameters) {
      run.parameters.push_back(
          e2e::inFolder(folder, parameter == "{out}" ? "{" + output + "}" : parameter));
    }
    if (program.outputOnStandardInput) run.standardInput = folder.path(output);
    return e2e::runCheck(run);
  }

  e2e::TempFolder folder;
};

TEST_P(SharedWrittenFile, HoldsOneRunsWholeOutput) {
  constexpr int rounds = 20;
  constexpr std::size_t runsAtOnce = 64;
  // What each verdict leaves when its run is alone.
  std::vector<std::string> alone;
  std::vector<int> aloneStatus;
  for (std::size_t verdict = 0; verdict < outputs.size(); ++verdict) {
    std::filesystem::remove(folder.path(GetParam().written));
    aloneStatus.push_back(runFor(verdict).exitStatus);
    alone.push_back(folder.read(GetParam().written));
  }
  ASSERT_NE(alone[0], alone[1]);
  ASSERT_NE(alone[1], alone[2]);
  ASSERT_NE(alone[0], alone[2]);

  for (int round = 0; round < rounds; ++round) {
    std::vector<int> statuses(runsAtOnce);
    std::vector<std::thread> runs;
    for (std::size_t run = 0; run < runsAtOnce; ++run) {
      runs.emplace_back([&, run] { statuses[run] = runFor(run % outputs.size()).exitStatus; });
    }
    for (std::thread& run : runs) run.join();
    for (std::size_t run = 0; run < runsAtOnce; ++run) {
      EXPECT_EQ(statuses[run], aloneStatus[run % outputs.size()]) << "round " << round;
    }
    const std::string left = folder.read(GetParam().written);
    EXPECT_TRUE(left == alone[0] || left == alone[1] || left == alone[2])
        << "round " << round << " left a mixture:\n"
        << left;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, SharedWrittenFile, testing::ValuesIn(sharingPrograms),
                         [](const testing::TestParamInfo<SharingProgram>& row) {
                           std::string name = row.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
