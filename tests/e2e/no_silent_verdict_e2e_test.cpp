// A setter's checker that leaves without a verdict (tests/setter), built
// against each protocol's library and run as that judging system runs it:
// every way out is a failure of the check in that system's own terms, never
// an accepted verdict.
#include <gtest/gtest.h>

#include <array>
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
const std::string badTolerance = "Допуск сравнения отрицателен или не число";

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
      {"quick-exit", noVerdict},
      {"second-startup", "Повторный запуск проверки"},
      // verdictPartial + 250, which an 8-bit code would wrap to 0.
      {"code-out-of-range", "Код результата вне диапазона -128..127: 256"},
      {"negative-tolerance", badTolerance},
      {"nan-tolerance", badTolerance},
      {"require", "Нарушено условие жюри"},
      {"return-before-startup", noVerdict, false},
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
  std::string resultFile = "<none>";       // the classic protocol's, when one is named
  std::string debugFile = "<none>";        // what CHECKING_DEBUG_FILE names
  std::string scoreMultiplier = "<none>";  // and the folder's other score file
  std::string absoluteScore = "<none>";
};

class SetterRun {
 public:
  // The setter linked against `protocol`'s library; `program` names another
  // build of it (in English, say).
  SetterRun(const std::string& protocol, const std::string& way, const std::string& output,
            const std::string& program = "")
      : protocol_(protocol) {
    const std::string name = program.empty() ? "setter-" + protocol : program;
    folder_.write("in.txt", "");
    folder_.write("out.txt", output);
    folder_.write("ans.txt", "");
    run_.executable = e2e::programBinary(name);
    run_.programName = name;
    run_.controllingTerminal = false;
    run_.environment.push_back("SETTER_WAY_OUT=" + way);
    run_.environment.push_back("CHECKING_DEBUG_FILE=" + folder_.path("debug.txt"));
  }

  // A file left in the ICPC feedback folder by an earlier test.
  void leaveInFeedback(const std::string& name, const std::string& content) {
    std::filesystem::create_directory(folder_.path("feedback"));
    folder_.write("feedback/" + name, content);
  }

  // The classic protocol is given a result file; with `stale`, each
  // protocol's verdict file already holds an earlier run's verdict.
  SetterRun& withVerdictFile(bool stale) {
    resultFile_ = true;
    if (!stale) return *this;
    const std::string earlier = "earlier verdict\n";
    if (protocol_ == "icpc") {
      std::filesystem::create_directory(folder_.path("feedback"));
      folder_.write("feedback/judgemessage.txt", earlier);
    } else {
      folder_.write("res.txt", earlier);
    }
    return *this;
  }

  SetterResult start() {
    const std::string in = folder_.path("in.txt");
    const std::string out = folder_.path("out.txt");
    const std::string ans = folder_.path("ans.txt");
    if (protocol_ == "icpc") {
      std::filesystem::create_directories(folder_.path("feedback"));
      run_.standardInput = out;
      run_.parameters = {in, ans, folder_.path("feedback")};
    } else if (protocol_ == "cms") {
      run_.parameters = {in, ans, out};
    } else {
      run_.parameters = {in, out, ans};
    }
    if (resultFile_ && protocol_ == "classic") run_.parameters.push_back(folder_.path("res.txt"));
    SetterResult done;
    done.result = e2e::runCheck(run_);
    done.judgeError = folder_.read("feedback/judgeerror.txt");
    done.judgeMessage = folder_.read("feedback/judgemessage.txt");
    done.resultFile = folder_.read("res.txt");
    done.debugFile = folder_.read("debug.txt");
    done.scoreMultiplier = folder_.read("feedback/score_multiplier.txt");
    done.absoluteScore = folder_.read("feedback/score.txt");
    return done;
  }

 private:
  std::string protocol_;
  bool resultFile_ = false;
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

const std::string failedWord = "ОШИБКА";

// Where each system reads a failure's message: the library's own protocol
// shows it as on a console, in one bounded text after the failure's word (a
// long comment loses its closing blank and line break), the others write a
// line.
std::string failureReport(const Protocol& protocol, const std::string& comment,
                          const std::string& word = failedWord) {
  if (std::string(protocol.name) == "classic") {
    return word + firstCharacters(" " + comment + " \r\n", checking::BoundedText::capacity);
  }
  return word + " " + comment + "\n";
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
    EXPECT_EQ(run.judgeError, way.afterStartup ? failedWord + " " + way.comment + "\n" : "<none>");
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

// An end that no handler sees leaves no report at all, and where the verdict
// is a file, an earlier run's verdict there must not pass for this one's:
// startup empties it, and creates none. Where the verdict is the exit status
// alone, such an end cannot be told from acceptance.
struct UnseenEnd {
  const char* protocol;
  const char* way;
};

class EndNoHandlerSees : public testing::TestWithParam<UnseenEnd> {
 protected:
  static std::string verdictFile(const SetterResult& run) {
    return std::string(GetParam().protocol) == "icpc" ? run.judgeMessage : run.resultFile;
  }
};

TEST_P(EndNoHandlerSees, LeavesNoEarlierVerdictInTheFile) {
  const SetterResult run =
      SetterRun(GetParam().protocol, GetParam().way, "1\n").withVerdictFile(true).start();
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.result.standardOutput, "");
  EXPECT_EQ(verdictFile(run), "");
}

TEST_P(EndNoHandlerSees, CreatesNoVerdictFile) {
  const SetterResult run =
      SetterRun(GetParam().protocol, GetParam().way, "1\n").withVerdictFile(false).start();
  EXPECT_EQ(verdictFile(run), "<none>");
}

const UnseenEnd unseenEnds[] = {
    {"classic", "_exit"}, {"classic", "_Exit"}, {"icpc", "_exit"}, {"icpc", "_Exit"}};

std::string unseenEndName(const testing::TestParamInfo<UnseenEnd>& info) {
  return std::string(info.param.protocol) + info.param.way;
}

INSTANTIATE_TEST_SUITE_P(UnseenEnds, EndNoHandlerSees, testing::ValuesIn(unseenEnds),
                         unseenEndName);

INSTANTIATE_TEST_SUITE_P(Protocols, SetterVerdict, testing::ValuesIn(protocols), protocolName);

// The same setter linked with checking::english: every text of the library
// the judge reads is the English one, in every protocol; the setter's own
// texts stay as it wrote them.
struct EnglishBuild {
  Protocol protocol;
  std::string program;
};

std::vector<EnglishBuild> englishBuilds() {
  std::vector<EnglishBuild> builds;
  for (const Protocol& protocol : protocols) {
    builds.push_back({protocol, std::string("setter-") + protocol.name + "-english"});
  }
  // checking::english before the protocol on the link line, as after it.
  builds.push_back({protocols[0], std::string("setter-") + protocols[0].name + "-english-first"});
  return builds;
}

const std::string englishFailedWord = "FAIL";

std::vector<WayOut> englishWaysOut() {
  const std::string noVerdictInEnglish = "The check ended without a verdict";
  return {
      {"return", noVerdictInEnglish},
      {"throw42", "Unhandled exception"},
      {"abort", "The check was aborted"},
      {"second-startup", "The check was started twice"},
      {"code-out-of-range", "Result code outside -128..127: 256"},
      {"negative-tolerance", "The comparison tolerance is negative or not a number"},
      {"require", "Нарушено условие жюри"},
      {"return-before-startup", noVerdictInEnglish, false},
      {"read-before-startup", "Reading before the check started", false},
  };
}

void PrintTo(const EnglishBuild& build, std::ostream* out) { *out << build.program; }

class EnglishTexts : public testing::TestWithParam<std::tuple<EnglishBuild, WayOut>> {};

TEST_P(EnglishTexts, AreWhatTheJudgeReads) {
  const EnglishBuild& build = std::get<0>(GetParam());
  const WayOut& way = std::get<1>(GetParam());
  const SetterResult run =
      SetterRun(build.protocol.name, way.name, outputWithTrailingData, build.program).start();
  const std::string report = failureReport(build.protocol, way.comment, englishFailedWord);
  EXPECT_EQ(run.result.exitStatus, build.protocol.failed);
  if (std::string(build.protocol.name) == "icpc" && way.afterStartup) {
    EXPECT_EQ(run.judgeError, report);
  } else {
    EXPECT_EQ(run.result.standardError, report);
  }
}

std::string englishName(const testing::TestParamInfo<EnglishTexts::ParamType>& info) {
  std::string name = std::get<0>(info.param).program + "_" + std::get<1>(info.param).name;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Builds, EnglishTexts,
                         testing::Combine(testing::ValuesIn(englishBuilds()),
                                          testing::ValuesIn(englishWaysOut())),
                         englishName);

// DMOJ shows the verdict's words and message on its page: a format error in
// each language, its token quoted with a NUL byte shown as \0.
struct ShownFormatError {
  const char* program;
  std::string output;
  std::string shown;  // DMOJ's standard output, UTF-8
};

class DmojFormatError : public testing::TestWithParam<ShownFormatError> {};

TEST_P(DmojFormatError, IsWordedInTheProgramsLanguage) {
  const ShownFormatError& c = GetParam();
  const SetterResult run = SetterRun("dmoj", "verdict", c.output, c.program).start();
  EXPECT_EQ(run.result.exitStatus, 1);
  EXPECT_EQ(run.result.standardOutput, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DmojFormatError,
    testing::Values(
        ShownFormatError{"setter-dmoj", std::string("5\0 1\n", 5),
                         "PE Неверный формат вывода Вместо \"5\\0\" ожидалось целое число"},
        ShownFormatError{"setter-dmoj-english", std::string("5\0 1\n", 5),
                         "PE Wrong output format Got \"5\\0\", expected an integer"},
        ShownFormatError{"setter-dmoj-english", outputWithTrailingData,
                         "PE Wrong output format Extra data in the output file"}));

// A score, in each protocol's own form: the classic partial credit as the
// exit status, ICPC's acceptance with one score file, CMS's score and
// outcome, and ejudge's and DMOJ's acceptance for a full score alone.
struct ScoredEnd {
  const char* way;
  std::array<int, 5> statuses;  // in the order of `protocols`
  std::string cmsScore;         // CMS's standard output
  std::string cmsOutcome;       // the first line of CMS's standard error
  std::string scoreMultiplier;  // ICPC's score files
  std::string absoluteScore;
};

const ScoredEnd scoredEnds[] = {
    {"score=0.25", {31, 42, 0, 5, 1}, "0.25\n", "translate:partial", "0.25\n", "<none>"},
    {"score=1", {106, 42, 0, 0, 0}, "1.0\n", "translate:success", "1.0\n", "<none>"},
    {"score=0", {6, 42, 0, 5, 1}, "0.0\n", "translate:wrong", "0.0\n", "<none>"},
    {"absolute-score=7.5",
     {5, 42, 5, 6, 5},
     "",
     "ОШИБКА Абсолютный балл передаётся только протоколом ICPC",
     "<none>",
     "7.5\n"},
    {"score=1.5", {5, 5, 5, 6, 5}, "", "ОШИБКА Балл вне отрезка [0, 1]", "<none>", "<none>"},
    {"score=nan", {5, 5, 5, 6, 5}, "", "ОШИБКА Балл вне отрезка [0, 1]", "<none>", "<none>"},
    {"absolute-score=-1",
     {5, 5, 5, 6, 5},
     "",
     "ОШИБКА Абсолютный балл не конечен или отрицателен",
     "<none>",
     "<none>"},
};

void PrintTo(const ScoredEnd& end, std::ostream* out) { *out << end.way; }

class SetterScore : public testing::TestWithParam<ScoredEnd> {};

TEST_P(SetterScore, ReachesEveryJudgeInItsOwnForm) {
  const ScoredEnd& end = GetParam();
  for (std::size_t i = 0; i < std::size(protocols); ++i) {
    const std::string protocol = protocols[i].name;
    SCOPED_TRACE(protocol);
    const SetterResult run = SetterRun(protocol, end.way, "1\n").start();
    EXPECT_EQ(run.result.exitStatus, end.statuses[i]);
    if (protocol == "cms") {
      EXPECT_EQ(run.result.standardOutput, end.cmsScore);
      EXPECT_EQ(run.result.standardError.substr(0, run.result.standardError.find('\n')),
                end.cmsOutcome);
    }
    if (protocol == "icpc") {
      EXPECT_EQ(run.scoreMultiplier, end.scoreMultiplier);
      EXPECT_EQ(run.absoluteScore, end.absoluteScore);
    }
  }
}

std::string scoredEndName(const testing::TestParamInfo<ScoredEnd>& info) {
  std::string name = info.param.way;
  for (char& c : name) {
    if (c == '-' || c == '=' || c == '.') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scores, SetterScore, testing::ValuesIn(scoredEnds), scoredEndName);

// An earlier test's score file in a reused ICPC folder never passes for this
// run's nor stands beside it: emptied whenever this run writes the other one
// or none.
struct StaleScoreCase {
  const char* way;
  std::string output;
  int status;
  std::string scoreMultiplier;
  std::string absoluteScore;
};

class StaleIcpcScores : public testing::TestWithParam<StaleScoreCase> {};

TEST_P(StaleIcpcScores, AreEmptied) {
  const StaleScoreCase& c = GetParam();
  SetterRun setter("icpc", c.way, c.output);
  setter.leaveInFeedback("score_multiplier.txt", "0.5\n");
  setter.leaveInFeedback("score.txt", "9\n");
  const SetterResult run = setter.start();
  EXPECT_EQ(run.result.exitStatus, c.status);
  EXPECT_EQ(run.scoreMultiplier, c.scoreMultiplier);
  EXPECT_EQ(run.absoluteScore, c.absoluteScore);
}

INSTANTIATE_TEST_SUITE_P(Runs, StaleIcpcScores,
                         testing::Values(StaleScoreCase{"score=0.75", "1\n", 42, "0.75\n", ""},
                                         StaleScoreCase{"absolute-score=3", "1\n", 42, "", "3\n"},
                                         StaleScoreCase{"verdict", "1\n", 42, "", ""},
                                         StaleScoreCase{"score=0.75", "2\n", 43, "", ""},
                                         StaleScoreCase{"score=2", "1\n", 5, "", ""}));

}  // namespace
