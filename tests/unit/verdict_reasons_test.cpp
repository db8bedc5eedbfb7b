// Every verdict the library gives, as a protocol of the test's own receives
// it: the reason it carries, and the refused token where there is one. The
// reason is what whoever shows a verdict reads, never the wording of its
// message.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "checking/check_files.h"
#include "checking/command_line.h"
#include "checking/finish_check.h"
#include "checking/long_texts.h"
#include "checking/numbers.h"
#include "checking/partner_stream.h"
#include "checking/protocol.h"
#include "checking/strict_stream.h"
#include "checking/unverdicted_end.h"
#include "tests/support/standin_run.h"

namespace {

using checking::VerdictReason;

// What the library handed the protocol last.
checking::Verdict reported;

}  // namespace

checking::CheckedFiles checking::protocol::readCommandLine() {
  return readCheckedFiles({.usage = " <input> <output> <answer>"});
}

std::uint8_t checking::protocol::report(const Verdict& verdict) {
  reported = verdict;
  return static_cast<std::uint8_t>(verdict.code);
}

namespace {

using standin::Fault;

struct ReasonCase {
  const char* name;
  std::string output;  // also the answer, for the cases that read it
  void (*check)();
  checking::ResultCode code;
  VerdictReason reason;
  std::string token;
  standin::FaultPlan fault = {};
};

class ReportedVerdicts : public testing::Test {
 protected:
  void SetUp() override {
    standin::reset();
    checking::detail::closeCheckedFiles();
    reported = {};
  }
  // Runs `check` over the stand-in's files, the output and the answer both
  // holding `text`, until the library reports.
  static checking::Verdict verdictOf(const std::string& text, void (*check)()) {
    standin::addFile("out.txt", text);
    standin::addFile("ans.txt", text);
    testing_support::runUntilEnd(check);
    return reported;
  }
};

class VerdictReasons : public ReportedVerdicts, public testing::WithParamInterface<ReasonCase> {};

void openOutput() { checking::outputStream.open("out.txt", checking::roleOutput); }
void openAnswer() { checking::answerStream.open("ans.txt", checking::roleAnswer); }

void readOutputNumber() {
  openOutput();
  static_cast<void>(checking::readInt32(checking::outputStream));
}

const ReasonCase reasonCases[] = {
    {"SetterVerdict", "", [] { checking::finishCheck(checking::verdictWrongAnswer, "x"); }, 1,
     VerdictReason::setter, ""},
    {"SetterStreamError", "",
     [] {
       openAnswer();
       checking::answerStream.streamError(checking::verdictWrongAnswer, "x");
     },
     5, VerdictReason::setter, ""},
    {"TrailingData", "1",
     [] {
       openOutput();
       checking::finishCheck(checking::verdictOk);
     },
     2, VerdictReason::trailingData, ""},
    // The old picture took the token from between the message's first and
    // last quote: here that would be the token and the quote after it.
    {"RefusedTokenWithQuotes", "1x<&\"q\"", readOutputNumber, 2, VerdictReason::refusedToken,
     "1x<&\"q\""},
    {"RefusedTokenInTheAnswer", "abc",
     [] {
       openAnswer();
       static_cast<void>(checking::readInt16(checking::answerStream));
     },
     5, VerdictReason::refusedToken, "abc"},
    {"EarlyEnd", " \n", readOutputNumber, 2, VerdictReason::earlyEnd, ""},
    {"OutOfRange", "99999",
     [] {
       openOutput();
       static_cast<void>(checking::readInt16(checking::outputStream));
     },
     2, VerdictReason::outOfRange, ""},
    {"OverlongToken", std::string(300, '7'), readOutputNumber, 2, VerdictReason::overlongToken, ""},
    {"OverlongLine", "123456789",
     [] {
       openOutput();
       std::array<char, 4> room{};
       static_cast<void>(checking::readLine(checking::outputStream, room));
     },
     2, VerdictReason::overlongToken, ""},
    {"MissingOutput", "", [] { checking::outputStream.open("none.txt", checking::roleOutput); }, 2,
     VerdictReason::missingOutput, ""},
    {"OpenRefused",
     "",
     openOutput,
     5,
     VerdictReason::readError,
     "",
     {Fault::openForReading, "out.txt", 0}},
    {"ReadFailed",
     "1 2 3",
     readOutputNumber,
     5,
     VerdictReason::readError,
     "",
     {Fault::read, "out.txt", 0}},
    {"ReadPastEnd", "",
     [] {
       openOutput();
       static_cast<void>(checking::outputStream.advance());
     },
     5, VerdictReason::readPastEnd, ""},
    {"UsageError", "", [] { checking::failWithUsage(" <x>"); }, 5, VerdictReason::usageError, ""},
    {"InvalidCode", "", [] { checking::finishCheck(3, "x"); }, 5, VerdictReason::invalidCode, ""},
};

TEST_P(VerdictReasons, CarryTheirReasonAndToken) {
  const ReasonCase& given = GetParam();
  if (given.fault.fault != Fault::none) standin::planFault(given.fault);
  const checking::Verdict verdict = verdictOf(given.output, given.check);
  EXPECT_EQ(verdict.code, given.code);
  EXPECT_EQ(verdict.reason, given.reason);
  EXPECT_EQ(std::string(verdict.token.view()), given.token);
  EXPECT_EQ(verdict.position.line, 0u) << "only an invalid input has a place";
}

std::string caseName(const testing::TestParamInfo<ReasonCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(LibraryVerdicts, VerdictReasons, testing::ValuesIn(reasonCases), caseName);

// A verdict the protocol decides for itself: the result it could not write.
TEST(VerdictReason, OfAResultNotWritten) {
  const checking::Verdict verdict = checking::resultNotWrittenVerdict("result.txt");
  EXPECT_TRUE(verdict.checkFailed());
  EXPECT_EQ(verdict.reason, VerdictReason::resultNotWritten);
}

// These verdicts come once in a process, before any other: each is given in
// a process of its own, whose exit status is the reason it carried.
[[noreturn]] void exitWithReasonOf(void (*check)()) {
  standin::reset();
  testing_support::runUntilEnd(check);
  std::_Exit(static_cast<int>(reported.reason));
}

testing::ExitedWithCode exitedWith(VerdictReason reason) {
  return testing::ExitedWithCode(static_cast<int>(reason));
}

// These verdicts come only first in a process, so each runs in a process of
// its own: started anew from the program's file ("threadsafe"), except under
// a user-mode emulator, which cannot start a program of the emulated
// processor again; there, ctest's one process per test makes the child of a
// plain fork ("fast") the first in its process as well.
class FirstVerdictOfAProcess : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, CRATERS_DEATH_TEST_STYLE); }
};

TEST_F(FirstVerdictOfAProcess, ReadBeforeStartup) {
  EXPECT_EXIT(exitWithReasonOf([] { checking::outputStream.streamError(1, "x"); }),
              exitedWith(VerdictReason::readBeforeStartup), "");
}

TEST_F(FirstVerdictOfAProcess, UnverdictedEnd) {
  using checking::detail::platform::OtherEnd;
  EXPECT_EXIT(exitWithReasonOf([] { checking::detail::failUnverdictedEnd(OtherEnd::exited); }),
              exitedWith(VerdictReason::unverdictedEnd), "");
  EXPECT_EXIT(exitWithReasonOf([] { checking::detail::failUnverdictedEnd(OtherEnd::aborted); }),
              exitedWith(VerdictReason::unverdictedEnd), "");
  EXPECT_EXIT(exitWithReasonOf([] {
                try {
                  throw std::runtime_error("x");
                } catch (...) {
                  checking::detail::failUnverdictedEnd(OtherEnd::terminated);
                }
              }),
              exitedWith(VerdictReason::unverdictedEnd), "");
}

// The streams that read on demand give the same reasons, and an input under
// validation its place.
class OnDemandReasons : public ReportedVerdicts {};

TEST_F(OnDemandReasons, AnInvalidInputCarriesWhereItWentWrong) {
  standin::addFile("test.in", "1\n2 x\n");
  checking::StrictStream stream;
  stream.open("test.in", checking::roleValidatedInput);
  testing_support::runUntilEnd([&] {
    static_cast<void>(checking::readInt32(stream));
    checking::readLineEnd(stream);
    static_cast<void>(checking::readInt32(stream));
    checking::readSpace(stream);
    static_cast<void>(checking::readInt32(stream));
  });
  EXPECT_TRUE(reported.checkFailed());
  EXPECT_EQ(reported.reason, VerdictReason::invalidInput);
  EXPECT_EQ(reported.position.line, 2u);
  EXPECT_EQ(reported.position.column, 3u);
}

TEST_F(OnDemandReasons, APartnersRefusedTokenIsHeld) {
  standin::addFile("partner", "x1\n");
  checking::PartnerStream stream;
  stream.open("partner", checking::roleOutput);
  testing_support::runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); });
  EXPECT_EQ(reported.code, checking::verdictWrongFormat);
  EXPECT_EQ(reported.reason, VerdictReason::refusedToken);
  EXPECT_EQ(reported.token, "x1");
}

TEST_F(OnDemandReasons, AReadErrorIsNeverAnInvalidInput) {
  standin::addFile("test.in", "1\n");
  standin::planFault({Fault::read, "test.in", 0});
  checking::StrictStream stream;
  stream.open("test.in", checking::roleValidatedInput);
  testing_support::runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); });
  EXPECT_TRUE(reported.checkFailed());
  EXPECT_EQ(reported.reason, VerdictReason::readError);
}

// A score reaches the protocol as it was given, an absolute one too: which
// protocols have a place for it is theirs to say.
struct ScoreReachCase {
  void (*finish)(double, checking::TextArgument);
  double score;
  checking::ScoreKind kind;
  checking::ResultCode code;
};

const ScoreReachCase scoreReachCases[] = {
    {checking::finishWithScore, 0.25, checking::ScoreKind::fraction, 31},
    {checking::finishWithScore, 1.0, checking::ScoreKind::fraction, 106},
    {checking::finishWithAbsoluteScore, 250.5, checking::ScoreKind::absolute, 6},
};

class ScoresReachTheProtocol : public ReportedVerdicts,
                               public testing::WithParamInterface<ScoreReachCase> {};

TEST_P(ScoresReachTheProtocol, WithTheirKindAndValue) {
  const ScoreReachCase& c = GetParam();
  static const ScoreReachCase* current = nullptr;
  current = &c;
  const checking::Verdict verdict = verdictOf("", [] {
    openOutput();
    current->finish(current->score, std::string_view("x"));
  });
  EXPECT_EQ(verdict.score.kind, c.kind);
  EXPECT_EQ(verdict.score.value, c.score);
  EXPECT_EQ(verdict.code, c.code);
  EXPECT_EQ(verdict.reason, VerdictReason::setter);
  EXPECT_EQ(verdict.comment.view(), "x");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScoresReachTheProtocol, testing::ValuesIn(scoreReachCases));

struct ScoreTextCase {
  double score;
  const char* text;
};

class ScoreTexts : public testing::TestWithParam<ScoreTextCase> {};

TEST_P(ScoreTexts, AreTheShortestDecimalThatReadsBack) {
  EXPECT_EQ(checking::ScoreText(GetParam().score).view(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ScoreTexts,
    testing::Values(ScoreTextCase{1.0, "1.0"}, ScoreTextCase{0.0, "0.0"},
                    ScoreTextCase{-0.0, "0.0"}, ScoreTextCase{0.25, "0.25"},
                    ScoreTextCase{0.1, "0.1"}, ScoreTextCase{1.0 / 3, "0.3333333333333333"},
                    ScoreTextCase{1e-5, "1e-05"}, ScoreTextCase{250.5, "250.5"},
                    ScoreTextCase{-2.2250738585072014e-308, "-2.2250738585072014e-308"}));

}  // namespace
