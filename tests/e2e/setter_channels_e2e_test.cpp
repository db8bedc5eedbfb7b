// A setter's own text on std::cout, printf, std::cerr and stderr, before and
// after reading, changes no byte the judging system reads, and goes where the
// guide's table of standard channels says: to standard output and standard
// error with the library's own protocol, to the file CHECKING_DEBUG_FILE
// names or nowhere with the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "check_process.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

// What one verdict of the setter's checker reads: the answer, then the output.
struct ChannelCase {
  const char* name;
  std::string output;
  std::string answer;
  bool readsEverything;  // false when reading the answer fails the check
};

const ChannelCase channelCases[] = {
    {"accepted", "7\n", "7\n", true},
    {"wrong_answer", "8\n", "7\n", true},
    {"wrong_format", "x\n", "7\n", false},
    {"check_failed", "7\n", "", false},
};

const char* const protocols[] = {"classic", "icpc", "cms", "ejudge", "dmoj"};

constexpr const char* debugVariable = "CHECKING_DEBUG_FILE";

// Everything a judging system reads of one run, and the debug file.
struct Judged {
  CheckResult result;
  std::string resultFile;  // the library's own protocol's
  std::string judgeMessage;
  std::string judgeError;
  std::string debugFile;
};

class ChannelRun {
 public:
  ChannelRun(const std::string& protocol, const ChannelCase& channelCase) : protocol_(protocol) {
    folder_.write("in.txt", "");
    folder_.write("out.txt", channelCase.output);
    folder_.write("ans.txt", channelCase.answer);
    std::filesystem::create_directory(folder_.path("feedback"));
    run_.executable = e2e::programBinary("channels-" + protocol);
    run_.programName = "channels-" + protocol;
    run_.controllingTerminal = false;
    const std::string in = folder_.path("in.txt");
    const std::string out = folder_.path("out.txt");
    const std::string ans = folder_.path("ans.txt");
    if (protocol == "icpc") {
      run_.standardInput = out;
      run_.parameters = {in, ans, folder_.path("feedback")};
    } else if (protocol == "cms") {
      run_.parameters = {in, ans, out};
    } else if (protocol == "classic") {
      run_.parameters = {in, out, ans, folder_.path("result.txt")};
    } else {
      run_.parameters = {in, out, ans};
    }
  }

  const e2e::TempFolder& folder() const { return folder_; }

  // With the setter's text or without; with CHECKING_DEBUG_FILE naming
  // `debugPath`, when given.
  Judged start(bool setterWrites, const std::optional<std::string>& debugPath = std::nullopt) {
    CheckRun run = run_;
    if (setterWrites) run.environment.push_back("SETTER_WRITES=1");
    if (debugPath) run.environment.push_back(std::string(debugVariable) + "=" + *debugPath);
    Judged judged;
    judged.result = e2e::runCheck(run);
    judged.resultFile = folder_.read("result.txt");
    judged.judgeMessage = folder_.read("feedback/judgemessage.txt");
    judged.judgeError = folder_.read("feedback/judgeerror.txt");
    judged.debugFile = folder_.read("debug.txt");
    return judged;
  }

  bool classic() const { return protocol_ == "classic"; }

 private:
  std::string protocol_;
  CheckRun run_;
  e2e::TempFolder folder_;
};

// A setter's line end as its C runtime writes it, in text mode, wherever
// the channel leads.
std::string setterLineEnd() { return e2e::windowsPrograms() ? "\r\n" : "\n"; }

// The setter's lines on one channel, in the order it writes them.
std::string setterLines(const ChannelCase& channelCase, const char* first, const char* second) {
  std::string lines;
  for (const char* when : {"before", "after"}) {
    if (std::string(when) == "after" && !channelCase.readsEverything) break;
    lines +=
        std::string(first) + " " + when + setterLineEnd() + second + " " + when + setterLineEnd();
  }
  return lines;
}

std::string debugLines(const ChannelCase& channelCase) {
  std::string lines;
  for (const char* when : {"before", "after"}) {
    if (std::string(when) == "after" && !channelCase.readsEverything) break;
    for (const char* channel : {"cout", "printf", "cerr", "stderr"})
      lines += std::string(channel) + " " + when + setterLineEnd();
  }
  return lines;
}

void expectSameFiles(const Judged& judged, const Judged& quiet) {
  EXPECT_EQ(judged.result.exitStatus, quiet.result.exitStatus);
  EXPECT_EQ(judged.resultFile, quiet.resultFile);
  EXPECT_EQ(judged.judgeMessage, quiet.judgeMessage);
  EXPECT_EQ(judged.judgeError, quiet.judgeError);
}

void expectSameAsQuiet(const Judged& judged, const Judged& quiet) {
  expectSameFiles(judged, quiet);
  EXPECT_EQ(judged.result.standardOutput, quiet.result.standardOutput);
  EXPECT_EQ(judged.result.standardError, quiet.result.standardError);
}

void PrintTo(const ChannelCase& channelCase, std::ostream* out) { *out << channelCase.name; }

class SetterChannels : public testing::TestWithParam<std::tuple<const char*, ChannelCase>> {};

TEST_P(SetterChannels, ChangeNothingTheJudgeReads) {
  const std::string protocol = std::get<0>(GetParam());
  const ChannelCase& channelCase = std::get<1>(GetParam());
  ChannelRun run(protocol, channelCase);
  const Judged quiet = run.start(false);
  const std::string debugPath = run.folder().path("debug.txt");
  for (const bool debugNamed : {false, true}) {
    SCOPED_TRACE(debugNamed ? "debug file named" : "no debug file");
    const Judged judged = debugNamed ? run.start(true, debugPath) : run.start(true);
    if (run.classic()) {
      // The library's own protocol reads neither stream: the setter's text
      // is there, before the report, as the setter wrote it.
      expectSameFiles(judged, quiet);
      EXPECT_EQ(judged.result.standardOutput,
                setterLines(channelCase, "cout", "printf") + quiet.result.standardOutput);
      EXPECT_EQ(judged.result.standardError,
                setterLines(channelCase, "cerr", "stderr") + quiet.result.standardError);
      EXPECT_EQ(judged.debugFile, "<none>");
    } else {
      expectSameAsQuiet(judged, quiet);
      EXPECT_EQ(judged.debugFile, debugNamed ? debugLines(channelCase) : "<none>");
    }
    std::filesystem::remove(debugPath);
  }
}

std::string caseName(const testing::TestParamInfo<SetterChannels::ParamType>& info) {
  return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(ProtocolsAndVerdicts, SetterChannels,
                         testing::Combine(testing::ValuesIn(protocols),
                                          testing::ValuesIn(channelCases)),
                         caseName);

// A debug file is never one of the checked files, nor reached through a
// link: the setter's text then goes nowhere, and the file stays as it was.
TEST(SetterChannelsDebugFile, IsNeverACheckedFile) {
  ChannelRun run("cms", channelCases[0]);
  const Judged quiet = run.start(false);
  const Judged judged = run.start(true, run.folder().path("out.txt"));
  expectSameAsQuiet(judged, quiet);
  EXPECT_EQ(run.folder().read("out.txt"), channelCases[0].output);
}

TEST(SetterChannelsDebugFile, IsNeverReachedThroughALink) {
  ChannelRun run("dmoj", channelCases[0]);
  const std::string elsewhere = run.folder().write("elsewhere.txt", "kept\n");
  std::filesystem::create_symlink(elsewhere, run.folder().path("debug.txt"));
  const Judged quiet = run.start(false);
  const Judged judged = run.start(true, run.folder().path("debug.txt"));
  expectSameAsQuiet(judged, quiet);
  EXPECT_EQ(run.folder().read("elsewhere.txt"), "kept\n");
}

}  // namespace
