// The protocol programs, run as their judging systems run them, on the same
// cases as check: each must give the verdict that check gives, in its own
// exit status and message line (check-picture: in the picture's title).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "checking/cp866.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/svg_query.h"
#include "tests/e2e/verdict_cases.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using e2e::programBinary;
using e2e::VerdictCase;

// What check decides for a case: the verdict number of its result file (or a
// failure of the check, which writes none) and the message line, taken from
// its report on standard error without the framing blanks and line end.
struct Reference {
  bool checkFailed = false;
  int number = -1;
  std::string line;
};

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The case's files in a folder; a missing one is only named.
struct CaseFiles {
  explicit CaseFiles(const VerdictCase& given) {
    if (given.input) folder.write("in.txt", *given.input);
    if (given.output) folder.write("out.txt", *given.output);
    if (given.answer) folder.write("ans.txt", *given.answer);
  }
  std::string input() const { return folder.path("in.txt"); }
  std::string output() const { return folder.path("out.txt"); }
  std::string answer() const { return folder.path("ans.txt"); }

  e2e::TempFolder folder;
};

CheckResult runWithoutTerminal(const std::string& program, std::vector<std::string> parameters,
                               CheckRun run = {}) {
  run.executable = programBinary(program);
  run.programName = program;
  run.parameters = std::move(parameters);
  run.controllingTerminal = false;
  return e2e::runCheck(run);
}

Reference referenceOf(const CaseFiles& files) {
  const std::string result = files.folder.path("res.txt");
  const CheckResult withFile =
      runWithoutTerminal("check", {files.input(), files.output(), files.answer(), result});
  const CheckResult onConsole =
      runWithoutTerminal("check", {files.input(), files.output(), files.answer()});
  Reference reference;
  reference.checkFailed = withFile.exitStatus == 5;
  const std::string resultFile = files.folder.read("res.txt");
  const std::string numberPrefix = ".Result Number = ";
  if (!reference.checkFailed && startsWith(resultFile, numberPrefix)) {
    reference.number = std::stoi(resultFile.substr(numberPrefix.size()));
  }
  const std::string framing = " \r\n";
  std::string report = onConsole.standardError;
  if (report.size() >= framing.size() && report.ends_with(framing)) {
    report.resize(report.size() - framing.size());
  }
  // An empty comment leaves only the blank between the two.
  if (report.ends_with(" ") && report.find(' ') == report.size() - 1) report.pop_back();
  reference.line = report;
  return reference;
}

// A few cases of the table must have come out as each verdict, or the
// comparison would prove little.
TEST(ProtocolReference, CoversEveryVerdict) {
  std::vector<int> seen;
  for (const VerdictCase& given : e2e::verdictCases()) {
    const Reference reference = referenceOf(CaseFiles(given));
    seen.push_back(reference.checkFailed ? 5 : reference.number);
    EXPECT_FALSE(reference.line.empty()) << given.name;
  }
  for (const int verdict : {0, 1, 2, 5}) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), verdict), seen.end()) << verdict;
  }
}

class Protocols : public testing::TestWithParam<VerdictCase> {};

std::string caseName(const testing::TestParamInfo<VerdictCase>& info) { return info.param.name; }

// The output comes on standard input there: it is never missing.
class IcpcProtocol : public Protocols {};

std::vector<VerdictCase> casesWithOutput() {
  std::vector<VerdictCase> cases;
  for (const VerdictCase& given : e2e::verdictCases()) {
    if (given.output) cases.push_back(given);
  }
  return cases;
}

TEST_P(IcpcProtocol, ExitsAndLeavesTheMessageInTheFeedbackFolder) {
  const CaseFiles files(GetParam());
  const Reference reference = referenceOf(files);
  std::filesystem::create_directory(files.folder.path("feedback"));
  CheckRun run;
  run.standardInput = files.output();
  const CheckResult result = runWithoutTerminal(
      "check-icpc", {files.input(), files.answer(), files.folder.path("feedback")}, run);
  EXPECT_EQ(result.standardOutput, "");
  if (reference.checkFailed) {
    EXPECT_EQ(result.exitStatus, 5);
    // Said once: standard error takes it only when judgeerror.txt cannot.
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(files.folder.read("feedback/judgeerror.txt"), reference.line + "\n");
    EXPECT_EQ(files.folder.read("feedback/judgemessage.txt"), "<none>");
    return;
  }
  EXPECT_EQ(result.exitStatus, reference.number == 0 ? 42 : 43);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(files.folder.read("feedback/judgemessage.txt"), reference.line + "\n");
}

// What CMS accepts in a message: no C0 control but tab, no DEL, nothing in
// U+0080..U+00BF.
std::string cmsShown(std::string_view line) {
  std::string shown;
  while (!line.empty()) {
    const checking::detail::text::Utf8Step step = checking::detail::text::decodeUtf8(line);
    const char32_t c = step.codePoint;
    const bool refused = c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
    shown += refused ? std::string("?") : std::string(line.substr(0, step.length));
    line.remove_prefix(step.length);
  }
  return shown;
}

TEST_P(Protocols, CmsWritesTheScoreAndTheTranslatedOutcome) {
  const CaseFiles files(GetParam());
  const Reference reference = referenceOf(files);
  const CheckResult result =
      runWithoutTerminal("check-cms", {files.input(), files.answer(), files.output()});
  if (reference.checkFailed) {
    EXPECT_EQ(result.exitStatus, 5);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, cmsShown(reference.line) + "\n");
    return;
  }
  const bool accepted = reference.number == 0;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardOutput, accepted ? "1.0\n" : "0.0\n");
  EXPECT_EQ(result.standardError, std::string(accepted ? "translate:success" : "translate:wrong") +
                                      "\nADMIN_MESSAGE: " + cmsShown(reference.line) + "\n");
}

TEST_P(Protocols, EjudgeExitsWithItsVerdictNumbers) {
  const CaseFiles files(GetParam());
  const Reference reference = referenceOf(files);
  const CheckResult result =
      runWithoutTerminal("check-ejudge", {files.input(), files.output(), files.answer()});
  const int expected = reference.checkFailed   ? 6
                       : reference.number == 0 ? 0
                       : reference.number == 2 ? 4
                                               : 5;
  EXPECT_EQ(result.exitStatus, expected);
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(result.standardError, reference.line + "\n");
}

TEST_P(Protocols, DmojExitsZeroOrOneWithTheMessageAsFeedback) {
  const CaseFiles files(GetParam());
  const Reference reference = referenceOf(files);
  const CheckResult result =
      runWithoutTerminal("check-dmoj", {files.input(), files.output(), files.answer()});
  if (reference.checkFailed) {
    EXPECT_EQ(result.exitStatus, 5);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, reference.line + "\n");
    return;
  }
  EXPECT_EQ(result.exitStatus, reference.number == 0 ? 0 : 1);
  // DMOJ keeps the feedback whole: it ends with the line, with no line feed.
  EXPECT_EQ(result.standardOutput, reference.line);
  EXPECT_EQ(result.standardError, "");
}

TEST_P(Protocols, PictureExitsAsCheckWithoutAResultFileAndTitlesThePictureWithTheVerdict) {
  const CaseFiles files(GetParam());
  const Reference reference = referenceOf(files);
  const std::string picture = files.folder.path("picture.svg");
  const CheckResult result =
      runWithoutTerminal("check-picture", {files.input(), files.output(), files.answer(), picture});
  EXPECT_EQ(result.standardOutput, "");
  if (reference.checkFailed) {
    EXPECT_EQ(result.exitStatus, 5);
    EXPECT_EQ(result.standardError, reference.line + "\n");
    EXPECT_EQ(files.folder.read("picture.svg"), "<none>");
    return;
  }
  EXPECT_EQ(result.exitStatus, reference.number);
  EXPECT_EQ(result.standardError, "");
  if (!e2e::xmllintFound()) GTEST_SKIP() << "xmllint is missing: the picture is not read";
  EXPECT_TRUE(e2e::isWellFormedXml(picture));
  EXPECT_EQ(e2e::xpathString(picture, "/svg:svg/svg:title"), reference.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, Protocols, testing::ValuesIn(e2e::verdictCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Cases, IcpcProtocol, testing::ValuesIn(casesWithOutput()), caseName);

}  // namespace
