// checking-interact: an interactor run against a solution as a judging
// system wires them, and the verdict that system would give, with the last
// lines of their exchange. The interaction tests run it too.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/interact/judges.h"

namespace {

constexpr int verdictGiven = 0;
constexpr int badCommandLine = 2;
constexpr int runFailed = 3;

constexpr double defaultSeconds = 10;
constexpr std::size_t defaultExchangeLines = 10;

constexpr std::string_view usage =
    "usage: checking-interact --judge icpc|domjudge|cms|ejudge|dmoj|classic\n"
    "         [--checker PROGRAM] [--result-file] [--validator-flag FLAG]...\n"
    "         [--time-limit SECONDS] [--exchange LINES]\n"
    "         <input> <answer> -- <interactor...> -- <solution...>\n"
    "The judge's arguments come after the interactor's words; the checker is\n"
    "ejudge's, run when the interactor exits with 0; a result file is the\n"
    "classic protocol's fourth argument; ICPC's validator flags come after\n"
    "its feedback folder.\n";

std::optional<double> numberOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0)) {
    return std::nullopt;
  }
  return value;
}

// The words up to the next "--", or to the end; the cursor left after it.
std::vector<std::string> commandAt(const std::vector<std::string_view>& words, std::size_t& at,
                                   bool last) {
  std::vector<std::string> command;
  while (at < words.size() && (last || words[at] != "--")) {
    command.emplace_back(words[at++]);
  }
  ++at;
  return command;
}

std::optional<interact::Request> requestOf(const std::vector<std::string_view>& words) {
  interact::Request request;
  request.timeLimit = std::chrono::milliseconds(static_cast<long long>(defaultSeconds * 1000));
  request.exchangeLines = defaultExchangeLines;
  std::optional<interact::Judge> judge;
  std::vector<std::string> files;
  std::size_t at = 0;
  for (; at < words.size() && words[at] != "--"; ++at) {
    const std::string_view word = words[at];
    if (word == "--result-file") {
      request.resultFile = true;
      continue;
    }
    const bool valued = word == "--judge" || word == "--checker" || word == "--time-limit" ||
                        word == "--exchange" || word == "--validator-flag";
    if (!valued) {
      files.emplace_back(word);
      continue;
    }
    if (++at == words.size()) {
      return std::nullopt;
    }
    const std::string_view value = words[at];
    if (word == "--judge") {
      judge = interact::judgeNamed(value);
    } else if (word == "--checker") {
      request.checker = {std::string(value)};
    } else if (word == "--validator-flag") {
      request.validatorFlags.emplace_back(value);
    } else if (const std::optional<double> number = numberOf(value); !number) {
      return std::nullopt;
    } else if (word == "--time-limit") {
      if (*number == 0) {
        return std::nullopt;
      }
      request.timeLimit = std::chrono::milliseconds(static_cast<long long>(*number * 1000));
    } else {
      request.exchangeLines = static_cast<std::size_t>(*number);
    }
  }
  ++at;
  request.interactor = commandAt(words, at, false);
  request.contestant = commandAt(words, at, true);
  if (!judge || files.size() != 2 || request.interactor.empty() || request.contestant.empty() ||
      (request.resultFile && *judge != interact::Judge::classic) ||
      (!request.validatorFlags.empty() && *judge != interact::Judge::icpc)) {
    return std::nullopt;
  }
  request.judge = *judge;
  request.input = files[0];
  request.answer = files[1];
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  const std::optional<interact::Request> request = requestOf(words);
  if (!request) {
    std::cerr << usage;
    return badCommandLine;
  }
  // A process that has gone is seen as a failed write, never as the
  // harness's own death.
  signal(SIGPIPE, SIG_IGN);
  try {
    const interact::Report report = interact::runJudged(*request);
    std::cout << report.verdict << '\n';
    for (const std::string& detail : report.details) {
      std::cout << detail << '\n';
    }
    if (!report.exchange.empty()) {
      std::cout << "the last lines of the exchange:\n" << report.exchange;
    }
    std::cout.flush();
    return std::cout ? verdictGiven : runFailed;
  } catch (const std::exception& failure) {
    std::cerr << "checking-interact: " << failure.what() << '\n';
    return runFailed;
  }
}
