// One run of an interactor against a contestant: both started, wired either
// by pipes through the harness or by named pipes they open themselves, and
// ended at their limits if they have not ended before.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tools/interact/exchange_tail.h"
#include "tools/interact/process.h"

namespace interact {

// CMS's wiring: the manager's standard input and output are files, and the
// contestant opens the two named pipes as its own, in the order CMS's
// sandbox does.
struct NamedPipes {
  std::string managerInput;
  std::string managerOutput;
  std::string toManager;
  std::string toContestant;
};

struct SessionPlan {
  std::vector<std::string> interactor;  // with the judge's arguments
  std::vector<std::string> contestant;
  std::optional<NamedPipes> namedPipes;  // none: pipes both ways, through the harness
  int interactorError = -1;              // the descriptor of its standard error
  std::chrono::milliseconds contestantLimit{};
  std::chrono::milliseconds interactorLimit{};  // from the start, as the contestant's
};

struct SessionEnd {
  ProcessEnd interactor;
  ProcessEnd contestant;
  bool interactorEndedFirst = false;
};

// Throws std::runtime_error when a pipe or a process cannot be made.
SessionEnd runSession(const SessionPlan& plan, ExchangeTail& exchange);

}  // namespace interact
