// The counted fault loop: each program's wrapped build (tests/e2e/
// fault_wrappers.cpp) is run once clean, counting its calls, and then once
// for every call N and every way N can fail: with the call's persistent
// error, with EINTR once, and, for a read or write of a pipe, with EAGAIN
// once. Every run ends, never killed or hung; a call that fails once (EINTR,
// EAGAIN) gives the clean run's verdict and bytes, and any other either those
// or a failure of the check that leaves no verdict
// in its written file: nothing of an earlier run's, nothing of its own. Two
// outcomes besides are the design's: a failed fstat of a checked file leaves
// the earlier written file (the checked files come first, and a file that
// cannot be identified guards every file), and a lost message on a standard
// stream or the console leaves the verdict in the exit status, as the
// judges that read the status take it (a console that cannot be opened
// sends the report to standard error instead).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/check_process.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

enum class Layout { classic, icpc, cms, standardStreams, picture };

struct LoopCase {
  const char* program;
  Layout layout;
  const char* example;  // a folder of examples/
  bool withResultFile;  // for check: a result file, else the console
  int failureStatus;
};

void PrintTo(const LoopCase& c, std::ostream* out) {
  *out << c.program << " " << c.example << (c.withResultFile ? " result file" : "");
}

const LoopCase loopCases[] = {
    {"check", Layout::classic, "accepted", true, 5},
    {"check", Layout::classic, "wrong-answer", true, 5},
    {"check", Layout::classic, "accepted", false, 5},
    {"check", Layout::classic, "wrong-answer", false, 5},
    {"check-icpc", Layout::icpc, "accepted", true, 5},
    {"check-icpc", Layout::icpc, "wrong-answer", true, 5},
    {"check-cms", Layout::cms, "accepted", false, 5},
    {"check-cms", Layout::cms, "wrong-answer", false, 5},
    {"check-ejudge", Layout::standardStreams, "accepted", false, 6},
    {"check-ejudge", Layout::standardStreams, "wrong-answer", false, 6},
    {"check-dmoj", Layout::standardStreams, "accepted", false, 5},
    {"check-dmoj", Layout::standardStreams, "wrong-answer", false, 5},
    {"check-picture", Layout::picture, "accepted", true, 5},
    {"check-picture", Layout::picture, "wrong-answer", true, 5},
};

const std::string earlierVerdict = "an earlier run's verdict";

// One call as the tally names it: "<call> <file>[ pipe]".
struct Call {
  std::string name;
  std::string file;
  bool pipe = false;
};

std::vector<Call> readTally(const std::string& path) {
  std::vector<Call> calls;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Call call;
    std::string pipe;
    words >> call.name >> call.file >> pipe;
    call.pipe = pipe == "pipe";
    calls.push_back(call);
  }
  return calls;
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
  int exitStatus = -1;
  std::string terminal;
  std::string standardOutput;
  std::string standardError;
  std::string written;  // the written verdict file, "<none>" when there is none
  bool operator==(const Outcome&) const = default;
};

class FaultLoop : public testing::TestWithParam<LoopCase> {
 protected:
  void SetUp() override {
    const std::string example = std::string(EXAMPLES_DIR) + "/" + GetParam().example + "/";
    folder.write("in.txt", readWhole(example + "input.txt"));
    folder.write("out.txt", readWhole(example + "output.txt"));
    folder.write("ans.txt", readWhole(example + "answer.txt"));
    std::filesystem::create_directory(folder.path("feedback"));
  }

  std::string writtenName() const {
    const LoopCase& c = GetParam();
    switch (c.layout) {
      case Layout::classic:
        return c.withResultFile ? "res.txt" : "";
      case Layout::icpc:
        return "feedback/judgemessage.txt";
      case Layout::picture:
        return "picture.svg";
      case Layout::cms:
      case Layout::standardStreams:
        break;
    }
    return "";
  }

  CheckRun plannedRun() const {
    const LoopCase& c = GetParam();
    CheckRun run;
    run.executable = std::string(FAULT_PROGRAM_DIR) + "/" + c.program + "-faults";
    run.programName = c.program;
    run.hangLimit = std::chrono::seconds(20);
    const std::string in = folder.path("in.txt");
    const std::string out = folder.path("out.txt");
    const std::string ans = folder.path("ans.txt");
    switch (c.layout) {
      case Layout::classic:
        run.parameters = {in, out, ans};
        if (c.withResultFile) run.parameters.push_back(folder.path("res.txt"));
        break;
      case Layout::icpc:
        // A pipe, as a judge feeds it, so that its reads can meet EAGAIN.
        run.parameters = {in, ans, folder.path("feedback")};
        run.pipedInput = readWhole(out);
        break;
      case Layout::cms:
        run.parameters = {in, ans, out};
        break;
      case Layout::standardStreams:
        run.parameters = {in, out, ans};
        break;
      case Layout::picture:
        run.parameters = {in, out, ans, folder.path("picture.svg")};
        break;
    }
    return run;
  }

  Outcome runWith(const std::string& variable) const {
    const std::string written = writtenName();
    if (!written.empty()) folder.write(written, earlierVerdict);
    std::filesystem::remove(folder.path("feedback/judgeerror.txt"));
    CheckRun run = plannedRun();
    run.environment.push_back(variable);
    const CheckResult result = e2e::runCheck(run);
    return {result.exitStatus, result.terminal, result.standardOutput, result.standardError,
            written.empty() ? "<none>" : folder.read(written)};
  }

  bool isCheckedFile(const std::string& file) const {
    return file == "stdin" || file == folder.path("in.txt") || file == folder.path("out.txt") ||
           file == folder.path("ans.txt");
  }

  static bool isMessageStream(const std::string& file) {
    return file == "stdout" || file == "stderr" || file == "/dev/tty";
  }

  // Why a run that struck `call` gave `outcome`, or none when no reason holds.
  std::optional<std::string> reasonFor(const Outcome& outcome, const Outcome& clean,
                                       const Call& call) const {
    if (outcome == clean) return "clean";
    if (outcome.exitStatus != GetParam().failureStatus) {
      // The console that cannot be opened sends the report to standard error.
      const bool messageCall = call.name == "write" || call.name == "open";
      const bool messageLost = messageCall && isMessageStream(call.file) &&
                               outcome.exitStatus == clean.exitStatus &&
                               outcome.written == clean.written;
      if (messageLost) return "message lost or elsewhere";
      return std::nullopt;
    }
    if (outcome.written == "" || outcome.written == "<none>") return "failed";
    if (call.name == "fstat" && isCheckedFile(call.file) && outcome.written == earlierVerdict)
      return "failed, earlier file left";
    return std::nullopt;
  }

  e2e::TempFolder folder;
  e2e::TempFolder tallyFolder;
};

TEST_P(FaultLoop, EveryCallFailedInTurn) {
  const std::string tally = tallyFolder.path("tally");
  const Outcome clean = runWith("CRATERS_FAULT_TALLY=" + tally);
  const std::vector<Call> calls = readTally(tally);
  ASSERT_FALSE(calls.empty());
  ASSERT_NE(clean.exitStatus, GetParam().failureStatus);
  if (!writtenName().empty()) {
    ASSERT_NE(clean.written, earlierVerdict);
  }

  std::map<std::string, int> reasons;
  int runs = 0;
  for (std::size_t index = 0; index < calls.size(); ++index) {
    const Call& call = calls[index];
    const std::string at = "CRATERS_FAULT_AT=" + std::to_string(index + 1) + ":";
    std::vector<std::string> kinds = {"fail", "eintr"};
    if (call.pipe && (call.name == "read" || call.name == "write")) kinds.push_back("eagain");
    for (const std::string& kind : kinds) {
      const Outcome outcome = runWith(at + kind);
      ++runs;
      const std::string what =
          "call " + std::to_string(index + 1) + " " + call.name + " " + call.file + ": " + kind;
      EXPECT_NE(outcome.exitStatus, -1) << what << ": no normal end";
      // An interrupted call is made again (close: taken as done), and a pipe
      // with no data or no room yet is waited on: nothing changes.
      const bool once = kind == "eintr" || kind == "eagain";
      const std::optional<std::string> reason =
          once ? (outcome == clean ? std::optional<std::string>("clean") : std::nullopt)
               : reasonFor(outcome, clean, call);
      EXPECT_TRUE(reason.has_value())
          << what << ": exit " << outcome.exitStatus << ", written \"" << outcome.written
          << "\", standard error \"" << outcome.standardError << "\"";
      if (reason) ++reasons[kind + " " + *reason];
    }
  }
  std::ostringstream counts;
  counts << calls.size() << " calls, " << runs << " runs:";
  for (const auto& [reason, count] : reasons) counts << " " << reason << " " << count << ";";
  RecordProperty("counts", counts.str());
  std::cout << "[ counts   ] " << counts.str() << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, FaultLoop, testing::ValuesIn(loopCases));

}  // namespace
