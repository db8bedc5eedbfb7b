// Faults injected into the real Linux layer: a test build of the check
// program whose calls are wrapped at link time (tests/e2e/fault_wrappers.cpp),
// each made to fail in turn on one file.
// Every fault gives exactly its verdict, a result file that could not be
// written whole is left empty, never half a verdict, and an earlier result
// is emptied when the check fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/expected_output.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using e2e::CheckTest;

const std::string earlierResult = "an earlier check's result";
// Longer than any result: cut to the result's length once it is written over.
const std::string longerEarlierResult = "an earlier check's result, " + std::string(200, '=');

struct InjectedFault {
  const char* fault;  // CRATERS_FAULT
  bool withResultFile;
  int exitStatus;
  std::string terminal;                 // "{name}" stands for the path of the folder's file
  std::string resultFile;               // what res.txt holds afterwards
  std::string earlier = earlierResult;  // what res.txt holds before
};

void PrintTo(const InjectedFault& c, std::ostream* out) { *out << c.fault; }

const std::string cannotCreate =
    e2e::failure("Невозможно создать файл с результатом проверки {res.txt}");
const std::string accepted = e2e::resultFile(0, "ok", "");
// The report goes out in one write.
const std::string acceptedReport = e2e::report(10, "ok", "");
// A cut that fails, and then the emptying too, can leave no better than the
// result over the earlier one's start: the exit status says not to read it.
const std::string acceptedOverLonger = accepted + longerEarlierResult.substr(accepted.size());

const InjectedFault injectedFaults[] = {
    {"open:in.txt", true, 5, e2e::failure("Ошибка открытия файла {in.txt}"), ""},
    {"open:out.txt", true, 5, e2e::failure("Ошибка открытия файла {out.txt}"), ""},
    {"open:ans.txt", true, 5, e2e::failure("Ошибка открытия файла {ans.txt}"), ""},
    {"open:res.txt", true, 5, cannotCreate, earlierResult},
    {"read:in.txt", true, 5, e2e::failure("Ошибка чтения файла ({in.txt})"), ""},
    {"read:out.txt", true, 5, e2e::failure("Ошибка чтения файла"), ""},
    {"read:ans.txt", true, 5, e2e::failure("Ошибка чтения файла ({ans.txt})"), ""},
    {"write:res.txt", true, 5, cannotCreate, ""},
    {"write:res.txt", true, 5, cannotCreate, "", longerEarlierResult},
    {"close:res.txt", true, 5, cannotCreate, ""},
    {"ftruncate:res.txt", true, 5, cannotCreate, acceptedOverLonger, longerEarlierResult},
    // Another holder's lock, waited for in vain: the file is left to it.
    {"flock:res.txt", true, 5, cannotCreate, earlierResult},
    // A shorter file is written over, and needs no cut.
    {"ftruncate:res.txt", true, 0, "", accepted},
    // Closing a file that was only read loses nothing.
    {"close:out.txt", true, 0, "", accepted},
    // A console that takes half of the first write and then nothing changes
    // no verdict.
    {"write:/dev/tty", false, 0, acceptedReport.substr(0, acceptedReport.size() / 2),
     earlierResult},
};

class InjectedFaults : public e2e::CheckTest, public testing::WithParamInterface<InjectedFault> {};

TEST_P(InjectedFaults, GiveExactlyTheirVerdict) {
  const InjectedFault& c = GetParam();
  folder.write("res.txt", c.earlier);
  CheckRun run;
  run.executable = run.programName = CHECK_FAULTS_BINARY;
  run.environment.push_back(std::string("CRATERS_FAULT=") + c.fault);
  const CheckResult result = check(c.withResultFile ? folder.path("res.txt") : "", run);
  EXPECT_EQ(result.exitStatus, c.exitStatus) << c.fault;
  EXPECT_EQ(result.terminal, e2e::inFolder(folder, c.terminal)) << c.fault;
  EXPECT_EQ(folder.read("res.txt"), c.resultFile) << c.fault;
}

INSTANTIATE_TEST_SUITE_P(EveryCall, InjectedFaults, testing::ValuesIn(injectedFaults));

// The wait for another holder's lock is bounded: the pauses of the wrapped
// build take no time, so this run ends at once where a real one would wait.
TEST_F(CheckTest, LockHeldElsewhereFailsTheIcpcCheckNamingItsFile) {
  std::filesystem::create_directory(folder.path("feedback"));
  folder.write("feedback/judgemessage.txt", earlierResult);
  CheckRun run;
  run.executable = CHECK_ICPC_FAULTS_BINARY;
  run.programName = "check-icpc";
  run.parameters = {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")};
  run.standardInput = folder.path("out.txt");
  run.environment.push_back("CRATERS_FAULT=flock:judgemessage.txt");
  const CheckResult result = runCheck(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(folder.read("feedback/judgeerror.txt"),
            "ОШИБКА Невозможно создать файл с результатом проверки " +
                folder.path("feedback/judgemessage.txt") + "\n");
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), earlierResult);
}

}  // namespace
