#include "tools/interact/session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "tools/interact/relay.h"

namespace interact {

namespace {

using Clock = std::chrono::steady_clock;

// How often the processes are looked at while no pipe has news: their ends
// are found by waiting without a signal handler.
constexpr int tickMilliseconds = 5;

struct Pipe {
  int read = -1;
  int write = -1;
};

[[noreturn]] void failed(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

Pipe makePipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    failed("pipe");
  }
  return {ends[0], ends[1]};
}

int openFile(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    failed(path.c_str());
  }
  return descriptor;
}

// Both directions through the harness, once both processes have started.
struct Relays {
  Relays(Pipe fromContestant, Pipe toInteractor, Pipe fromInteractor, Pipe toContestant,
         ExchangeTail& exchange)
      : contestantToInteractor(fromContestant.read, toInteractor.write, Speaker::contestant,
                               exchange),
        interactorToContestant(fromInteractor.read, toContestant.write, Speaker::interactor,
                               exchange) {}
  Relay contestantToInteractor;
  Relay interactorToContestant;
};

void pollOnce(Relays* relays) {
  if (relays == nullptr) {
    poll(nullptr, 0, tickMilliseconds);
    return;
  }
  std::array<Relay*, 2> both = {&relays->contestantToInteractor, &relays->interactorToContestant};
  std::array<pollfd, 4> entries = {both[0]->sourceEntry(), both[0]->destinationEntry(),
                                   both[1]->sourceEntry(), both[1]->destinationEntry()};
  if (poll(entries.data(), entries.size(), tickMilliseconds) <= 0) {
    return;
  }
  for (std::size_t relay = 0; relay < both.size(); ++relay) {
    if (entries[2 * relay].revents != 0) {
      both[relay]->onSource();
    }
    if (entries[2 * relay + 1].revents != 0) {
      both[relay]->onDestination();
    }
  }
}

}  // namespace

SessionEnd runSession(const SessionPlan& plan, ExchangeTail& exchange) {
  const Clock::time_point start = Clock::now();
  ChildChannels interactorChannels;
  interactorChannels.error = plan.interactorError;
  ChildChannels contestantChannels;
  contestantChannels.error = STDERR_FILENO;
  Pipe fromContestant;
  Pipe toInteractor;
  Pipe fromInteractor;
  Pipe toContestant;
  if (plan.namedPipes) {
    interactorChannels.input = openFile(plan.namedPipes->managerInput, O_RDONLY);
    interactorChannels.output =
        openFile(plan.namedPipes->managerOutput, O_WRONLY | O_CREAT | O_TRUNC);
    contestantChannels.inputPath = plan.namedPipes->toContestant;
    contestantChannels.outputPath = plan.namedPipes->toManager;
  } else {
    fromContestant = makePipe();
    toInteractor = makePipe();
    fromInteractor = makePipe();
    toContestant = makePipe();
    interactorChannels.input = toInteractor.read;
    interactorChannels.output = fromInteractor.write;
    contestantChannels.input = toContestant.read;
    contestantChannels.output = fromContestant.write;
  }
  Child interactor(plan.interactor, interactorChannels);
  Child contestant(plan.contestant, contestantChannels);
  for (const int childEnd : {interactorChannels.input, interactorChannels.output,
                             contestantChannels.input, contestantChannels.output}) {
    if (childEnd >= 0) {
      close(childEnd);
    }
  }
  std::optional<Relays> relays;
  if (!plan.namedPipes) {
    relays.emplace(fromContestant, toInteractor, fromInteractor, toContestant, exchange);
  }

  SessionEnd end;
  while (interactor.running() || contestant.running()) {
    if (contestant.reaped() && relays) {
      relays->contestantToInteractor.senderReaped();
      relays->interactorToContestant.receiverReaped();
    }
    // Looked at after the contestant, so that of two ends found at once the
    // contestant's counts as first.
    const bool contestantRunning = contestant.running();
    if (interactor.reaped()) {
      end.interactorEndedFirst = contestantRunning;
      if (relays) {
        relays->interactorToContestant.senderReaped();
        relays->contestantToInteractor.receiverReaped();
      }
    }
    const Clock::time_point now = Clock::now();
    if (contestant.running() && now - start >= plan.contestantLimit) {
      contestant.killAtLimit();
    }
    if (interactor.running() && now - start >= plan.interactorLimit) {
      interactor.killAtLimit();
    }
    pollOnce(relays ? &*relays : nullptr);
  }
  end.interactor = interactor.end();
  end.contestant = contestant.end();
  return end;
}

}  // namespace interact
