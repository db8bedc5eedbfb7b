// A setter's checker that leaves without a verdict (tests/setter), built
// against each protocol's library and run as that judging system runs it:
// every way out is a failure of the check in that system's own terms, never
// an accepted verdict.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "checking/bounded_text.h"
#include "checking/cp866.h"
#include "tests/e2e/check_process.h"
#include "tests/support/cp866_text.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

const std::string noVerdict = "Проверка завершилась без вердикта";
const std::string uncaughtPrefix = "Необработанное исключение: ";
const std::string aborted = "Аварийное завершение проверки";

// What the standard library says for the out-of-range index the setter uses.
std::string outOfRangeWhat() {
  try {
    static_cast<void>(std::vector<int>(1).at(5));
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  return "";
}

// The message keeps the first 255 characters: the prefix, then what fits.
std::string boundedLongWhat() {
  const std::size_t prefixLength = testing_support::cp866(uncaughtPrefix).size();
  return uncaughtPrefix + std::string(checking::BoundedText::capacity - prefixLength, 'x');
}

struct WayOut {
  const char* name;     // the setter's SETTER_WAY_OUT
  std::string comment;  // of the failure, UTF-8
  bool afterStartup = true;
  bool runtimeReports = false;  // the C runtime writes to standard error too
};

std::vector<WayOut> waysOut() {
  return {
      {"return", noVerdict},
      {"exit", noVerdict},
      {"at", uncaughtPrefix + outOfRangeWhat()},
      {"throw42", "Необработанное исключение"},
      // Taken as a file name is: UTF-8 when it is UTF-8, else CP866 bytes.
      {"utf8-what", uncaughtPrefix + "Ошибка"},
      {"cp866-what", uncaughtPrefix + "Ошибка"},
      {"long-what", boundedLongWhat()},
      {"assert", aborted, true, true},
      {"terminate", aborted},
      {"abort", aborted},
      {"read-before-startup", "Чтение до начала проверки", false},
      // An accepted verdict reads the output for trailing data.
      {"verdict-before-startup", "Чтение до начала проверки", false},
  };
}

// The output starts with the 1 the setter reads; what follows is never
// looked at once the verdict is forgotten.
const std::string outputWithTrailingData = "1 trailing data\n";

struct SetterResult {
  CheckResult result;
  std::string judgeError = "<none>";  // the ICPC feedback folder's judgeerror.txt
  std::string judgeMessage = "<none>";
  std::string debugFile = "<none>";  // what CHECKING_DEBUG_FILE names
};

class SetterRun {
 public:
  SetterRun(const std::string& protocol, const std::string& way, const std::string& output)
      : protocol_(protocol) {
    folder_.write("in.txt", "");
    folder_.write("out.txt", output);
    folder_.write("ans.txt", "");
    run_.executable = e2e::programBinary("setter-" + protocol);
    run_.programName = "setter-" + protocol;
    run_.controllingTerminal = false;
    run_.environment.push_back("SETTER_WAY_OUT=" + way);
    run_.environment.push_back("CHECKING_DEBUG_FILE=" + folder_.path("debug.txt"));
  }

  SetterResult start() {
    const std::string in = folder_.path("in.txt");
    const std::string out = folder_.path("out.txt");
    const std::string ans = folder_.path("ans.txt");
    if (protocol_ == "icpc") {
      std::filesystem::create_directory(folder_.path("feedback"));
      run_.standardInput = out;
      run_.parameters = {in, ans, folder_.path("feedback")};
    } else if (protocol_ == "cms") {
      run_.parameters = {in, ans, out};
    } else {
      run_.parameters = {in, out, ans};
    }
    SetterResult done;
    done.result = e2e::runCheck(run_);
    done.judgeError = folder_.read("feedback/judgeerror.txt");
    done.judgeMessage = folder_.read("feedback/judgemessage.txt");
    done.debugFile = folder_.read("debug.txt");
    return done;
  }

 private:
  std::string protocol_;
  CheckRun run_;
  e2e::TempFolder folder_;
};

// How each judging system's protocol speaks: the exit statuses, and what
// goes to standard output (a score, DMOJ's feedback).
struct Protocol {
  const char* name;
  int failed;
  int accepted;
  int trailingData;  // the library's own verdict on an output with more in it
  std::string acceptedOutput;
  std::string trailingDataOutput;
};

const std::string trailingDataLine = "PE Неверный формат вывода Лишняя информация в выходном файле";

const Protocol protocols[] = {
    {"classic", 5, 0, 2, "", ""},
    {"icpc", 5, 42, 43, "", ""},
    {"cms", 5, 0, 0, "1.0\n", "0.0\n"},
    {"ejudge", 6, 0, 4, "", ""},
    {"dmoj", 5, 0, 1, "ok", trailingDataLine},
};

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t bytes = 0;
  for (; count > 0 && bytes < utf8.size(); --count) {
    bytes += checking::detail::text::decodeUtf8(utf8.substr(bytes)).length;
  }
  return std::string(utf8.substr(0, bytes));
}

// Where each system reads a failure's message: the library's own protocol
// shows it as on a console, in one bounded text after "ОШИБКА" (a long
// comment loses its closing blank and line break), the others write a line.
std::string failureReport(const Protocol& protocol, const std::string& comment) {
  if (std::string(protocol.name) == "classic") {
    return "ОШИБКА" + firstCharacters(" " + comment + " \r\n", checking::BoundedText::capacity);
  }
  return "ОШИБКА " + comment + "\n";
}

void PrintTo(const Protocol& protocol, std::ostream* out) { *out << protocol.name; }
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class NoSilentVerdict : public testing::TestWithParam<std::tuple<Protocol, WayOut>> {};

TEST_P(NoSilentVerdict, FailsTheCheckInTheProtocolsOwnTerms) {
  const Protocol& protocol = std::get<0>(GetParam());
  const WayOut& way = std::get<1>(GetParam());
  const SetterResult run = SetterRun(protocol.name, way.name, outputWithTrailingData).start();
  const bool icpc = std::string(protocol.name) == "icpc";
  // ICPC says a failure once, in judgeerror.txt, once the folder is known.
  const std::string report = icpc && way.afterStartup ? "" : failureReport(protocol, way.comment);
  EXPECT_EQ(run.result.exitStatus, protocol.failed);
  EXPECT_EQ(run.result.standardOutput, "");
  // The runtime's own report is the setter's standard error: with the
  // library's own protocol standard error itself, with the others the debug
  // file, once the check has started.
  const bool runtimeOnStandardError = std::string(protocol.name) == "classic" || !way.afterStartup;
  if (way.runtimeReports && runtimeOnStandardError) {
    EXPECT_NE(run.result.standardError.find("Assertion"), std::string::npos)
        << run.result.standardError;
    // Before the report or after it, as the runtime flushes it.
    EXPECT_NE(run.result.standardError.find(report), std::string::npos) << run.result.standardError;
  } else {
    if (way.runtimeReports) {
      EXPECT_NE(run.debugFile.find("Assertion"), std::string::npos) << run.debugFile;
    }
    EXPECT_EQ(run.result.standardError, report);
  }
  if (icpc) {
    // Before startup the feedback folder is not known yet.
    EXPECT_EQ(run.judgeError, way.afterStartup ? "ОШИБКА " + way.comment + "\n" : "<none>");
    EXPECT_EQ(run.judgeMessage, "<none>");
  }
}

std::string wayOutName(const testing::TestParamInfo<NoSilentVerdict::ParamType>& info) {
  std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(WaysOut, NoSilentVerdict,
                         testing::Combine(testing::ValuesIn(protocols),
                                          testing::ValuesIn(waysOut())),
                         wayOutName);

// The same program, when it does give its verdict, is judged as usual: the
// failures above come from the ways out, not from the program or its run.
class SetterVerdict : public testing::TestWithParam<Protocol> {};

TEST_P(SetterVerdict, AcceptsAnOutputThatEnds) {
  const SetterResult run = SetterRun(GetParam().name, "verdict", "1\n").start();
  EXPECT_EQ(run.result.exitStatus, GetParam().accepted);
  EXPECT_EQ(run.result.standardOutput, GetParam().acceptedOutput);
}

TEST_P(SetterVerdict, RejectsTrailingDataWhenTheVerdictIsGiven) {
  const SetterResult run = SetterRun(GetParam().name, "verdict", outputWithTrailingData).start();
  EXPECT_EQ(run.result.exitStatus, GetParam().trailingData);
  EXPECT_EQ(run.result.standardOutput, GetParam().trailingDataOutput);
}

std::string protocolName(const testing::TestParamInfo<Protocol>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Protocols, SetterVerdict, testing::ValuesIn(protocols), protocolName);

}  // namespace
