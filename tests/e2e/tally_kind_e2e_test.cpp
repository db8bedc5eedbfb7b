// The tests' own kind of program, the tally (tests/tally_kind), built by the
// library's seam as its kinds are: its own command line, its two outcomes as
// each of its protocols speaks them, and its standard channels as each
// protocol chose, from the library and from one source file alike.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "check_process.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

struct TallyCase {
  const char* name;
  std::string list;  // the list file's bytes
  bool counted;
  std::string count;
};

const TallyCase tallyCases[] = {
    {"three", "1 2\n-3\n", true, "3"},
    {"empty", "", true, "0"},
    {"not_a_number", "1 x\n", false, ""},
};

// How each protocol speaks the outcomes, and whether the setter's channels
// stay as started.
struct TallyProtocol {
  const char* name;
  int countedStatus;
  int failedStatus;
  bool channelsAsStarted;
};

const TallyProtocol tallyProtocols[] = {
    {"plain", 0, 1, true},
    {"quiet", 0, 3, false},
};

struct Tallied {
  CheckResult result;
  std::string debugFile;
};

Tallied runTally(const TallyProtocol& protocol, const std::vector<std::string>& parameters,
                 bool setterWrites, const e2e::TempFolder& folder) {
  CheckRun run;
  run.executable = e2e::programBinary(std::string("tally-") + protocol.name);
  run.programName = std::string("tally-") + protocol.name;
  run.controllingTerminal = false;
  run.parameters = parameters;
  run.environment.push_back("CHECKING_DEBUG_FILE=" + folder.path("debug.txt"));
  if (setterWrites) run.environment.push_back("SETTER_WRITES=1");
  Tallied tallied{e2e::runCheck(run), folder.read("debug.txt")};
  return tallied;
}

// The setter's lines on one channel pair, as the program writes them.
std::string setterLines(bool readsEverything, const char* first, const char* second) {
  std::string lines;
  for (const char* when : {"before", "after"}) {
    if (std::string(when) == "after" && !readsEverything) break;
    lines += std::string(first) + " " + when + "\n" + second + " " + when + "\n";
  }
  return lines;
}

void PrintTo(const TallyProtocol& protocol, std::ostream* out) { *out << protocol.name; }
void PrintTo(const TallyCase& tallyCase, std::ostream* out) { *out << tallyCase.name; }

class TallyKind : public testing::TestWithParam<std::tuple<TallyProtocol, TallyCase>> {};

TEST_P(TallyKind, SpeaksItsOutcomesInItsProtocolsWords) {
  const TallyProtocol& protocol = std::get<0>(GetParam());
  const TallyCase& tallyCase = std::get<1>(GetParam());
  const e2e::TempFolder folder;
  const std::string list = folder.write("list.txt", tallyCase.list);
  const CheckResult result = runTally(protocol, {list}, false, folder).result;
  const bool plain = std::string(protocol.name) == "plain";
  if (tallyCase.counted) {
    EXPECT_EQ(result.exitStatus, protocol.countedStatus);
    EXPECT_EQ(result.standardOutput, (plain ? "counted " : "") + tallyCase.count + "\n");
    EXPECT_EQ(result.standardError, "");
  } else {
    EXPECT_EQ(result.exitStatus, protocol.failedStatus);
    const std::string& report = plain ? result.standardOutput : result.standardError;
    EXPECT_EQ(report.rfind(plain ? "failed ОШИБКА " : "ОШИБКА ", 0), 0U) << report;
    EXPECT_EQ(plain ? result.standardError : result.standardOutput, "");
  }
}

TEST_P(TallyKind, PlacesTheSettersChannelsAsItsProtocolChose) {
  const TallyProtocol& protocol = std::get<0>(GetParam());
  const TallyCase& tallyCase = std::get<1>(GetParam());
  const e2e::TempFolder folder;
  const std::string list = folder.write("list.txt", tallyCase.list);
  const CheckResult quiet = runTally(protocol, {list}, false, folder).result;
  const Tallied noisy = runTally(protocol, {list}, true, folder);
  EXPECT_EQ(noisy.result.exitStatus, quiet.exitStatus);
  if (protocol.channelsAsStarted) {
    EXPECT_EQ(noisy.result.standardOutput,
              setterLines(tallyCase.counted, "cout", "printf") + quiet.standardOutput);
    EXPECT_EQ(noisy.result.standardError,
              setterLines(tallyCase.counted, "cerr", "stderr") + quiet.standardError);
    EXPECT_EQ(noisy.debugFile, "<none>");
  } else {
    EXPECT_EQ(noisy.result.standardOutput, quiet.standardOutput);
    EXPECT_EQ(noisy.result.standardError, quiet.standardError);
    EXPECT_NE(noisy.debugFile.find("cerr before\nstderr before\n"), std::string::npos)
        << noisy.debugFile;
  }
}

// Its own command line: one list file, and nothing else.
TEST(TallyKindCommandLine, RefusesAnotherShape) {
  const e2e::TempFolder folder;
  const std::string list = folder.write("list.txt", "1\n");
  for (const TallyProtocol& protocol : tallyProtocols) {
    for (const std::vector<std::string>& parameters :
         {std::vector<std::string>{}, std::vector<std::string>{list, list}}) {
      SCOPED_TRACE(protocol.name);
      const CheckResult result = runTally(protocol, parameters, false, folder).result;
      EXPECT_EQ(result.exitStatus, protocol.failedStatus);
      const std::string& report =
          std::string(protocol.name) == "plain" ? result.standardOutput : result.standardError;
      EXPECT_NE(report.find("<list file>"), std::string::npos) << report;
    }
  }
}

std::string tallyName(const testing::TestParamInfo<TallyKind::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(ProtocolsAndLists, TallyKind,
                         testing::Combine(testing::ValuesIn(tallyProtocols),
                                          testing::ValuesIn(tallyCases)),
                         tallyName);

}  // namespace
