// The verdict each judge gives an interactor and a contestant, as
// checking-interact wires them: the guess-number game's contestants against
// its interactor for each protocol, and interactors of a few shell lines
// that show each judge's order of precedence.
//
// The game's interactor for a protocol is the stand-in unless
// CRATERS_INTERACTOR_<PROTOCOL> names another (ICPC, CMS, EJUDGE, DMOJ,
// CLASSIC), started through CRATERS_INTERACTOR_EMULATOR if set (Wine for a
// Windows build); ejudge's checker is CRATERS_EJUDGE_CHECKER, or the
// stand-in's; the contestant's limit is CRATERS_INTERACTION_TIME_LIMIT
// seconds, or the runner's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/interact/exchange_tail.h"

namespace {

struct RunnerResult {
  int status = -1;
  std::string output;
};

// The runner, its standard output read to its end.
RunnerResult runRunner(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {RUNNER_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  std::array<int, 2> output{};
  if (pipe(output.data()) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(output[1]);
  RunnerResult result;
  std::array<char, 4096> chunk{};
  ssize_t count = 0;
  while ((count = read(output[0], chunk.data(), chunk.size())) != 0) {
    if (count > 0) {
      result.output.append(chunk.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string environmentOr(const std::string& name, const std::string& fallback) {
  const char* const value = std::getenv(name.c_str());
  return value != nullptr && *value != '\0' ? value : fallback;
}

// The test's files by a path relative to the folder the test runs in, as a
// judge may give them: DOMjudge's absolute paths are the runner's doing.
std::string gameFile(const std::string& name) {
  return std::filesystem::relative(std::filesystem::path(GAME_DIR) / name).string();
}

// The tests' name of the classic protocol with a result file, as a judge of
// its own.
const std::string classicWithResultFile = "classicresult";

// The interactor's protocol for each judge: DOMjudge speaks ICPC's.
std::string protocolOf(const std::string& judge) {
  if (judge == classicWithResultFile) {
    return "classic";
  }
  return judge == "domjudge" ? "icpc" : judge;
}

std::vector<std::string> judgeWords(const std::string& judge) {
  if (judge == classicWithResultFile) {
    return {"--judge", "classic", "--result-file"};
  }
  return {"--judge", judge};
}

std::vector<std::string> gameInteractor(const std::string& judge) {
  const std::string protocol = protocolOf(judge);
  std::string upper = protocol;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char letter) { return std::toupper(letter); });
  std::vector<std::string> command;
  const std::string emulator = environmentOr("CRATERS_INTERACTOR_EMULATOR", "");
  if (!emulator.empty()) {
    command.push_back(emulator);
  }
  command.push_back(environmentOr("CRATERS_INTERACTOR_" + upper,
                                  std::string(STANDIN_DIR) + "/standin_interactor_" + protocol));
  return command;
}

std::vector<std::string> judgeOptions(const std::string& judge, const std::string& timeLimit) {
  std::vector<std::string> options = judgeWords(judge);
  if (judge == "ejudge") {
    options.insert(options.end(),
                   {"--checker", environmentOr("CRATERS_EJUDGE_CHECKER", STANDIN_EJUDGE_CHECKER)});
  }
  if (!timeLimit.empty()) {
    options.insert(options.end(), {"--time-limit", timeLimit});
  }
  return options;
}

std::vector<std::string> runnerArguments(const std::string& judge, const std::string& timeLimit,
                                         const std::vector<std::string>& interactor,
                                         const std::vector<std::string>& contestant) {
  std::vector<std::string> arguments = judgeOptions(judge, timeLimit);
  arguments.insert(arguments.end(), {gameFile("1.in"), gameFile("1.ans"), "--"});
  arguments.insert(arguments.end(), interactor.begin(), interactor.end());
  arguments.push_back("--");
  arguments.insert(arguments.end(), contestant.begin(), contestant.end());
  return arguments;
}

// --- The game: each contestant against the game's interactor ---

struct GameCase {
  std::string judge;
  std::string contestant;
  std::string verdict;
};

std::ostream& operator<<(std::ostream& out, const GameCase& given) {
  return out << given.judge << " " << given.contestant;
}

// One row per contestant: the verdict of icpc, domjudge, cms, ejudge, dmoj
// and classic, in that order.
struct GameRow {
  std::string contestant;
  std::array<std::string, 6> verdicts;
};

// Each judge and its column; a result file changes no classic verdict.
struct GameJudge {
  std::string judge;
  std::size_t column;
};

const std::vector<GameJudge> gameJudges = {
    {"icpc", 0},    {"domjudge", 1},           {"cms", 2}, {"ejudge", 3}, {"dmoj", 4},
    {"classic", 5}, {classicWithResultFile, 5}};

// An end of the contestant's output before its answer is a wrong format
// where the judge has one (ejudge, classic) and a wrong answer elsewhere. A
// contestant still writing when the interactor has given its verdict dies of
// SIGPIPE: ICPC gives the interactor's wrong answer that came first, ejudge,
// DMOJ and classic the contestant's run error.
const std::vector<GameRow> gameRows = {
    {"accepted", {"accepted", "accepted", "outcome 1", "OK", "AC", "accepted"}},
    {"wrong_answer", {"wrong answer", "wrong answer", "outcome 0", "WA", "WA", "wrong answer"}},
    {"too_many_queries", {"wrong answer", "wrong answer", "outcome 0", "WA", "WA", "wrong answer"}},
    {"exits_early",
     {"wrong answer", "wrong answer", "outcome 0", "PE", "WA", "wrong output format"}},
    {"never_flushes",
     {"time limit exceeded", "time limit exceeded", "outcome 0", "TL", "TLE",
      "time limit exceeded"}},
    {"crashes", {"run error", "run error", "outcome 0", "RT", "RTE", "run error"}},
    {"garbage", {"wrong answer", "wrong answer", "outcome 0", "PE", "WA", "wrong output format"}},
    {"floods", {"wrong answer", "wrong answer", "outcome 0", "RT", "RTE", "run error"}},
    {"reads_nothing",
     {"wrong answer", "wrong answer", "outcome 0", "PE", "WA", "wrong output format"}},
};

std::vector<GameCase> gameCases() {
  std::vector<GameCase> cases;
  for (const GameJudge& judge : gameJudges) {
    for (const GameRow& row : gameRows) {
      cases.push_back({judge.judge, row.contestant, row.verdicts[judge.column]});
    }
  }
  return cases;
}

class GameVerdict : public testing::TestWithParam<GameCase> {};

TEST_P(GameVerdict, IsTheJudges) {
  const GameCase& given = GetParam();
  const RunnerResult result = runRunner(runnerArguments(
      given.judge, environmentOr("CRATERS_INTERACTION_TIME_LIMIT", ""), gameInteractor(given.judge),
      {std::string(CONTESTANT_DIR) + "/guess_number_contestant_" + given.contestant}));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(firstLine(result.output), given.verdict) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Game, GameVerdict, testing::ValuesIn(gameCases()),
                         [](const testing::TestParamInfo<GameCase>& row) {
                           return row.param.judge + "_" + row.param.contestant;
                         });

// --- Precedence: interactors and contestants of a few shell lines ---

struct PrecedenceCase {
  std::string name;
  std::string judge;
  std::string interactor;  // run by sh, the judge's arguments as $1...
  std::string contestant;
  std::string verdict;
  std::string checker = "";  // ejudge's, a shell script; none when empty
};

std::ostream& operator<<(std::ostream& out, const PrecedenceCase& given) {
  return out << given.judge << " " << given.name;
}

// A contestant that outlives any limit: whatever ends, it is the
// contestant's time limit that ends it. The cases with it run at a short
// limit.
const std::string sleeper = "exec sleep 1000";
const std::string crash = "kill -SEGV $$";
// An interactor that waits for the contestant's end before its own.
const std::string afterContestant = "cat >/dev/null; ";
// CMS's manager opening its pipes in the order that cannot deadlock.
const std::string managerOpens = "exec 3>\"$2\" 4<\"$1\"; ";

const std::vector<PrecedenceCase> precedenceCases = {
    // ICPC (problemtools)
    {"wrong_answer_first_beats_time_limit", "icpc", "exit 43", sleeper, "wrong answer"},
    {"accepted_first_yields_to_time_limit", "icpc", "exit 42", sleeper, "time limit exceeded"},
    {"crash_before_wrong_answer", "icpc", afterContestant + "exit 43", crash, "run error"},
    {"non_zero_exit_before_accepted", "icpc", afterContestant + "exit 42", "exit 3", "run error"},
    {"exit_zero_is_judge_error", "icpc", "exit 0", "true", "judge error"},
    {"signal_is_judge_error", "icpc", "kill -KILL $$", "true", "judge error"},
    {"hung_interactor_is_judge_error", "icpc", "exec sleep 1000", "true", "judge error"},
    {"both_hung_is_time_limit", "icpc", "exec sleep 1000", sleeper, "time limit exceeded"},
    {"pipes_both_ways", "icpc", "read word; [ \"$word\" = ping ] && echo pong && exit 42; exit 43",
     "echo ping; read word; [ \"$word\" = pong ]", "accepted"},
    {"feedback_folder_ends_in_slash", "icpc",
     "case \"$3\" in */) [ -d \"$3\" ] && exit 42;; esac; exit 43", "true", "accepted"},
    // A process left behind, which holds the pipe open past the limit, does
    // not keep the other side waiting for the end of its input.
    {"interactors_child_holds_no_pipe_open", "icpc", "sleep 10 2>/dev/null & exit 42",
     "cat >/dev/null", "accepted"},
    {"contestants_child_holds_no_pipe_open", "icpc", afterContestant + "exit 42",
     "sleep 10 2>/dev/null &", "accepted"},
    {"score_read_with_accepted", "icpc", "echo 7 > \"$3/score.txt\"; exit 42", "true",
     "accepted, score.txt 7"},
    // DOMjudge
    {"exit_zero_is_compare_error", "domjudge", "exit 0", "true", "compare error"},
    {"three_absolute_paths_no_slash", "domjudge",
     "[ $# -eq 3 ] && [ -d \"$3\" ] || exit 43; case \"$3\" in */) exit 43;; esac; "
     "case \"$1\" in /*) ;; *) exit 43;; esac; case \"$2\" in /*) exit 42;; esac; exit 43",
     "true", "accepted"},
    {"wrong_answer_first_beats_time_limit", "domjudge", "exit 43", sleeper, "wrong answer"},
    // CMS
    {"outcome_as_written", "cms", managerOpens + "echo 0.5; echo half >&2", "true", "outcome 0.5"},
    {"test_on_standard_input", "cms",
     managerOpens + "read n x q; [ \"$x\" = 654321 ] && echo 1.0 || echo 0.0", "true", "outcome 1"},
    {"pipes_both_ways", "cms",
     managerOpens + "echo ping >&3; read word <&4; [ \"$word\" = pong ] && echo 1 || echo 0",
     "read word; [ \"$word\" = ping ] && echo pong", "outcome 1"},
    {"contestant_failure_is_zero", "cms", managerOpens + "echo 1.0", crash, "outcome 0"},
    {"contestant_non_zero_exit_is_zero", "cms", managerOpens + "echo 1.0", "exit 3", "outcome 0"},
    {"contestant_time_limit_is_zero", "cms", managerOpens + "echo 1.0", sleeper, "outcome 0"},
    {"non_zero_exit_fails", "cms", managerOpens + "echo 1.0; exit 1", "true", "evaluation failed"},
    {"outcome_above_one_fails", "cms", managerOpens + "echo 1.5", "true", "evaluation failed"},
    {"no_number_fails", "cms", managerOpens + "echo accepted", "true", "evaluation failed"},
    {"control_byte_in_text_fails", "cms", managerOpens + "echo 1; printf 'a\\001b\\n' >&2", "true",
     "evaluation failed"},
    {"pipes_opened_in_the_deadlocking_order_fail", "cms", "exec 4<\"$1\" 3>\"$2\"; echo 1", "true",
     "evaluation failed"},
    // ejudge
    {"crash_beats_wrong_answer", "ejudge", "exit 5", afterContestant + crash, "RT"},
    {"non_zero_exit_beats_wrong_answer", "ejudge", "exit 1", afterContestant + "exit 3", "RT"},
    {"time_limit_beats_format", "ejudge", "exit 4", sleeper, "TL"},
    {"one_is_wrong_answer", "ejudge", "exit 1", "true", "WA"},
    {"two_is_format", "ejudge", "exit 2", "true", "PE"},
    {"three_is_check_failure", "ejudge", "exit 3", "true", "CF"},
    {"signal_is_check_failure", "ejudge", "kill -KILL $$", "true", "CF"},
    {"check_failure_beats_crash", "ejudge", afterContestant + "exit 6", crash, "CF"},
    {"zero_goes_on_to_the_checker", "ejudge", "echo 42 > \"$2\"", "true", "OK",
     "[ \"$(cat \"$2\")\" = 42 ] && [ -f \"$1\" ] && [ -f \"$3\" ] || exit 5"},
    {"checker_wrong_answer", "ejudge", "echo 41 > \"$2\"", "true", "WA",
     "[ \"$(cat \"$2\")\" = 42 ] || exit 5"},
    {"checker_format", "ejudge", "true", "true", "PE", "exit 4"},
    {"checker_failure", "ejudge", "true", "true", "CF", "exit 6"},
    {"no_checker_is_ok", "ejudge", "true", "true", "OK"},
    // DMOJ
    {"arguments", "dmoj", "[ $# -eq 2 ] && [ -f \"$1\" ] && [ -f \"$2\" ] && exit 0; exit 1",
     "true", "AC"},
    {"unknown_status_beats_crash", "dmoj", afterContestant + "exit 2", crash, "IE"},
    {"signal_is_internal_error", "dmoj", "kill -KILL $$", "true", "IE"},
    {"crash_after_accepted", "dmoj", afterContestant + "exit 0", crash, "RTE"},
    {"non_zero_exit_after_accepted", "dmoj", afterContestant + "exit 0", "exit 3", "IR"},
    {"time_limit_after_wrong_answer", "dmoj", "exit 1", sleeper, "TLE"},
    {"wrong_answer", "dmoj", "exit 1", "true", "WA"},
    // classic
    {"arguments", "classic", "[ $# -eq 2 ] && [ -f \"$1\" ] && [ -f \"$2\" ] && exit 0; exit 1",
     "true", "accepted"},
    {"one_is_wrong_answer", "classic", "exit 1", "true", "wrong answer"},
    {"two_is_format", "classic", "exit 2", "true", "wrong output format"},
    {"five_is_failure", "classic", "exit 5", "true", "failure of the check"},
    {"six_is_partial_credit", "classic", "exit 6", "true", "partial credit"},
    {"six_and_n_is_numbered_partial_credit", "classic", "exit 56", "true", "partial credit 50"},
    {"failure_beats_crash", "classic", afterContestant + "exit 5", crash, "failure of the check"},
    {"crash_after_accepted", "classic", afterContestant + "exit 0", crash, "run error"},
    {"time_limit_after_wrong_answer", "classic", "exit 1", sleeper, "time limit exceeded"},
    // classic, with a result file
    {"result_file_names_the_verdict", classicWithResultFile,
     "[ $# -eq 3 ] && printf '.Result Number = 2\\r\\n' > \"$3\"", "true", "wrong output format"},
    {"numbered_partial_credit", classicWithResultFile,
     "printf '.Result Number = 81\\r\\n' > \"$3\"", "true", "partial credit 75"},
    {"no_result_file_is_failure", classicWithResultFile, "exit 0", "true", "failure of the check"},
    {"five_is_failure_whatever_the_file", classicWithResultFile,
     "printf '.Result Number = 0\\r\\n' > \"$3\"; exit 5", "true", "failure of the check"},
    {"crash_after_accepted", classicWithResultFile,
     afterContestant + "printf '.Result Number = 0\\r\\n' > \"$3\"", crash, "run error"},
};

// A short limit, for the cases where something waits for it.
constexpr const char* shortLimit = "2";

class Precedence : public testing::TestWithParam<PrecedenceCase> {
 protected:
  // The checker script of the case's own, in a folder of the test's.
  std::string checkerFile(const std::string& script) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("interaction-checker-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    folder_ = folder;
    const std::filesystem::path file = folder / "checker";
    std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file.string();
  }
  void TearDown() override {
    if (!folder_.empty()) {
      std::filesystem::remove_all(folder_);
    }
  }

 private:
  std::filesystem::path folder_;
};

TEST_P(Precedence, GivesTheJudgesVerdict) {
  const PrecedenceCase& given = GetParam();
  std::vector<std::string> arguments = judgeWords(given.judge);
  arguments.insert(arguments.end(), {"--time-limit", shortLimit});
  if (!given.checker.empty()) {
    arguments.insert(arguments.end(), {"--checker", checkerFile(given.checker)});
  }
  arguments.insert(arguments.end(), {gameFile("1.in"), gameFile("1.ans"), "--", "sh", "-c",
                                     given.interactor, "interactor"});
  arguments.insert(arguments.end(), {"--", "sh", "-c", given.contestant});
  const RunnerResult result = runRunner(arguments);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(firstLine(result.output), given.verdict) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Judges, Precedence, testing::ValuesIn(precedenceCases),
                         [](const testing::TestParamInfo<PrecedenceCase>& row) {
                           return row.param.judge + "_" + row.param.name;
                         });

// --- The runner's command line and its record of the exchange ---

TEST(RunnerCommandLine, RefusesWhatNoJudgeRuns) {
  const std::vector<std::vector<std::string>> refused = {
      {"--judge", "kattis", "a", "b", "--", "true", "--", "true"},
      {"--judge", "icpc", "a", "--", "true", "--", "true"},
      {"--judge", "icpc", "a", "b", "--", "--", "true"},
      {"--judge", "icpc", "a", "b", "--", "true", "--"},
      {"--judge", "icpc", "--time-limit", "0", "a", "b", "--", "true", "--", "true"},
      {"--judge", "icpc", "--result-file", "a", "b", "--", "true", "--", "true"},
      {"--judge", "domjudge", "--validator-flag", "x", "a", "b", "--", "true", "--", "true"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    const RunnerResult result = runRunner(arguments);
    EXPECT_EQ(result.status, 2) << arguments[1];
    EXPECT_EQ(result.output, "");
  }
}

TEST(RunnerCommandLine, PassesIcpcValidatorFlagsAfterTheFeedbackFolder) {
  const RunnerResult result =
      runRunner({"--judge", "icpc", "--validator-flag", "float_tolerance", "--validator-flag",
                 "1e-6", gameFile("1.in"), gameFile("1.ans"), "--", "sh", "-c",
                 "[ $# -eq 5 ] && [ \"$4 $5\" = 'float_tolerance 1e-6' ] && exit 42; exit 43",
                 "interactor", "--", "true"});
  EXPECT_EQ(firstLine(result.output), "accepted") << result.output;
}

TEST(ExchangeTail, ShowsTheLastLinesEachMarkedWithItsSpeaker) {
  interact::ExchangeTail exchange;
  exchange.append(interact::Speaker::interactor, "10 5\n");
  exchange.append(interact::Speaker::contestant, "? 5\n? ");
  exchange.append(interact::Speaker::interactor, "<\n");
  exchange.append(interact::Speaker::contestant, "3\r\n");
  EXPECT_EQ(exchange.lastLines(3), "contestant> ? \ninteractor> <\ncontestant> 3\n");
  EXPECT_EQ(exchange.lastLines(0), "");
}

TEST(ExchangeTail, KeepsFixedMemoryThroughAFlood) {
  interact::ExchangeTail exchange;
  for (int query = 0; query < 100000; ++query) {
    exchange.append(interact::Speaker::contestant, "? " + std::to_string(query) + "\n");
  }
  exchange.append(interact::Speaker::contestant, "\x1b[31m");
  EXPECT_EQ(exchange.lastLines(2), "contestant> ? 99999\ncontestant> .[31m\n");
}

TEST(ExchangeTail, ShowsOnlyTheEndOfALineLongerThanItsRing) {
  constexpr std::size_t flood = 2 << 20;
  constexpr std::size_t ring = 4096;
  interact::ExchangeTail exchange;
  exchange.append(interact::Speaker::contestant, std::string(flood, '7'));
  const std::string shown = exchange.lastLines(10);
  EXPECT_LE(shown.size(), ring + 1);
  EXPECT_EQ(shown.substr(shown.size() - 4), "777\n");
}

}  // namespace
