// Each judging system's wiring of an interactive problem and the verdict it
// gives from how the interactor and the contestant ended.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace interact {

enum class Judge { icpc, domjudge, cms, ejudge, dmoj, classic };

std::optional<Judge> judgeNamed(std::string_view name);

struct Request {
  Judge judge = Judge::icpc;
  std::string input;
  std::string answer;
  std::vector<std::string> interactor;  // the judge's arguments come after these words
  std::vector<std::string> contestant;
  std::vector<std::string> checker;         // ejudge's, run when the interactor exits with 0
  bool resultFile = false;                  // the classic protocol's verdict in a result file
  std::vector<std::string> validatorFlags;  // ICPC's, after the feedback folder
  std::chrono::milliseconds timeLimit{};
  std::size_t exchangeLines = 0;
};

struct Report {
  std::string verdict;  // in the judge's own words
  std::vector<std::string> details;
  std::string exchange;  // the last lines, each marked with its speaker
};

// Throws std::runtime_error when the run cannot be set up.
Report runJudged(const Request& request);

}  // namespace interact
