// A score as each protocol speaks it, against the stand-in: one program per
// protocol, each holding its rows of the table below.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "checking/finish_check.h"
#include "checking/startup.h"
#include "platform/standin/standin.h"

namespace {

constexpr std::string_view linkedProtocol = CHECKING_TEST_PROTOCOL;

struct ScoreForm {
  const char* protocol;
  void (*finish)(double, checking::TextArgument);
  double score;
  int status;
  std::string standardOutput;                   // how it starts; empty when nothing is written
  std::string standardError;                    // likewise
  std::map<std::string, std::string> feedback;  // ICPC's score files after the run
};

const std::string none = "<none>";
const std::string failed = "ОШИБКА";
const auto fraction = checking::finishWithScore;
const auto absolute = checking::finishWithAbsoluteScore;

const std::vector<ScoreForm> forms = {
    {"cms", fraction, 0.25, 0, "0.25\n", "translate:partial", {}},
    {"cms", fraction, 1, 0, "1.0\n", "translate:success", {}},
    {"cms", fraction, 0, 0, "0.0\n", "translate:wrong", {}},
    {"cms", absolute, 3, 5, "", failed, {}},
    {"cms", fraction, std::nan(""), 5, "", failed, {}},
    {"icpc", fraction, 0.5, 42, "", "", {{"score_multiplier.txt", "0.5\n"}, {"score.txt", none}}},
    {"icpc", fraction, 0, 42, "", "", {{"score_multiplier.txt", "0.0\n"}, {"score.txt", none}}},
    {"icpc", absolute, 12.5, 42, "", "", {{"score_multiplier.txt", none}, {"score.txt", "12.5\n"}}},
    {"icpc", fraction, -1, 5, "", "", {{"score_multiplier.txt", none}, {"score.txt", none}}},
    {"ejudge", fraction, 1, 0, "", "PC100", {}},
    {"ejudge", fraction, 0.99, 5, "", "PC99", {}},
    {"ejudge", absolute, 1, 6, "", failed, {}},
    {"dmoj", fraction, 1, 0, "PC100", "", {}},
    {"dmoj", fraction, 0.5, 1, "PC50", "", {}},
    {"dmoj", absolute, 1, 5, "", failed, {}},
};

std::vector<ScoreForm> linkedForms() {
  std::vector<ScoreForm> linked;
  for (const ScoreForm& form : forms) {
    if (form.protocol == linkedProtocol) linked.push_back(form);
  }
  return linked;
}

// Each protocol's command line, the output on standard input for ICPC.
std::vector<std::string> commandLine() {
  if (linkedProtocol == "icpc") return {"check", "in", "ans", "feedback"};
  if (linkedProtocol == "cms") return {"check", "in", "ans", "out"};
  return {"check", "in", "out", "ans"};
}

std::string written(const std::string& name) {
  const auto& files = standin::writtenFiles();
  const auto file = files.find(name);
  return file == files.end() ? none : file->second;
}

bool startsAs(const std::string& text, const std::string& start) {
  return start.empty() ? text.empty() : text.starts_with(start);
}

class ProtocolScores : public testing::TestWithParam<ScoreForm> {};

TEST_P(ProtocolScores, AreSpokenInTheProtocolsOwnForm) {
  const ScoreForm& form = GetParam();
  standin::reset();
  for (const char* name : {"in", "out", "ans"}) standin::addFile(name, "");
  standin::addFile(standin::standardInputName, "");
  standin::CommandLine words(commandLine());
  int status = -1;
  try {
    checking::startup(words.argc(), words.argv());
    form.finish(form.score, std::string_view("x"));
  } catch (const standin::ProcessEnded& ended) {
    status = ended.status;
  }
  EXPECT_EQ(status, form.status);
  EXPECT_PRED2(startsAs, standin::standardOutput(), form.standardOutput);
  EXPECT_PRED2(startsAs, standin::standardError(), form.standardError);
  for (const auto& [name, content] : form.feedback) EXPECT_EQ(written("feedback/" + name), content);
}

std::string formName(const testing::TestParamInfo<ScoreForm>& info) {
  return "Row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProtocolScores, testing::ValuesIn(linkedForms()), formName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProtocolScores);

}  // namespace
