#include "tools/interact/judges.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "tools/interact/exchange_tail.h"
#include "tools/interact/session.h"
#include "tools/interact/work_folder.h"

namespace interact {

namespace {

constexpr std::array<std::pair<std::string_view, Judge>, 6> judgeNames = {{
    {"icpc", Judge::icpc},
    {"domjudge", Judge::domjudge},
    {"cms", Judge::cms},
    {"ejudge", Judge::ejudge},
    {"dmoj", Judge::dmoj},
    {"classic", Judge::classic},
}};

// ICPC's statuses, for the interactor as for an output validator.
constexpr int icpcAccepted = 42;
constexpr int icpcWrongAnswer = 43;

// ejudge's statuses of an interactor and of a checker.
constexpr int ejudgeOk = 0;
constexpr int ejudgeWrongAnswer = 5;
constexpr int ejudgeWrongAnswerToo = 1;
constexpr int ejudgeFormat = 4;
constexpr int ejudgeFormatToo = 2;

// DMOJ's statuses of a bridged interactor.
constexpr int dmojAccepted = 0;
constexpr int dmojWrongAnswer = 1;

// The classic checker's statuses without a result file.
constexpr int classicAccepted = 0;
constexpr int classicWrongAnswer = 1;
constexpr int classicFormat = 2;
// Partial credit, PC, is 6, and PC<n> 6 + n.
constexpr int classicPartial = 6;
// The result file's first line, before the verdict's number.
constexpr std::string_view classicResultNumber = ".Result Number =";

// The interactor's own time after the contestant's: enough to see the end
// of its input and give its verdict.
constexpr int interactorGraceFactor = 2;
// DOMjudge doubles a contestant's wall limit in an interactive problem.
constexpr int domjudgeWallFactor = 2;

// The judges' verdicts, as they show them: ICPC's and the classic
// protocol's share their words for the contestant's faults.
namespace words {
constexpr std::string_view accepted = "accepted";
constexpr std::string_view wrongAnswer = "wrong answer";
constexpr std::string_view timeLimit = "time limit exceeded";
constexpr std::string_view runError = "run error";
constexpr std::string_view judgeError = "judge error";
constexpr std::string_view compareError = "compare error";
constexpr std::string_view format = "wrong output format";
constexpr std::string_view partial = "partial credit";
constexpr std::string_view failure = "failure of the check";
constexpr std::string_view cmsFailed = "evaluation failed";
constexpr std::string_view cmsOutcome = "outcome ";
}  // namespace words

namespace ejudge_words {
constexpr std::string_view ok = "OK";
constexpr std::string_view wrongAnswer = "WA";
constexpr std::string_view format = "PE";
constexpr std::string_view checkFailed = "CF";
constexpr std::string_view runError = "RT";
constexpr std::string_view timeLimit = "TL";
}  // namespace ejudge_words

namespace dmoj_words {
constexpr std::string_view accepted = "AC";
constexpr std::string_view wrongAnswer = "WA";
constexpr std::string_view timeLimit = "TLE";
constexpr std::string_view runError = "RTE";
constexpr std::string_view invalidReturn = "IR";
constexpr std::string_view internalError = "IE";
}  // namespace dmoj_words

int openOrFail(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    throw std::runtime_error(path + ": " + std::strerror(errno));
  }
  return descriptor;
}

// A descriptor of the harness's, closed at the end of the run.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(descriptor_); }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

Descriptor nullDevice() { return Descriptor(openOrFail("/dev/null", O_WRONLY)); }

Descriptor writtenFile(const std::string& path) {
  return Descriptor(openOrFail(path, O_WRONLY | O_CREAT | O_TRUNC));
}

std::vector<std::string> withArguments(std::vector<std::string> command,
                                       std::initializer_list<std::string> arguments) {
  command.insert(command.end(), arguments);
  return command;
}

SessionPlan planFor(const Request& request, std::vector<std::string> interactor, int error,
                    int wallFactor = 1) {
  SessionPlan plan;
  plan.interactor = std::move(interactor);
  plan.contestant = request.contestant;
  plan.interactorError = error;
  plan.contestantLimit = request.timeLimit * wallFactor;
  plan.interactorLimit = plan.contestantLimit + request.timeLimit * interactorGraceFactor;
  return plan;
}

// A file a program left, as a line of details, when it is there.
void addFile(Report& report, const std::string& label, const std::string& path) {
  if (!std::filesystem::exists(path)) {
    return;
  }
  std::string text = fileStart(path);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.pop_back();
  }
  report.details.push_back(label + ": " + text);
}

void addEnds(Report& report, const SessionEnd& end) {
  report.details.push_back("interactor: " + end.interactor.describe() +
                           (end.interactorEndedFirst ? ", ended first" : ""));
  report.details.push_back("contestant: " + end.contestant.describe());
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return "";
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

Report judgeIcpc(const Request& request, const WorkFolder& work, ExchangeTail& exchange) {
  const bool domjudge = request.judge == Judge::domjudge;
  const std::string feedback = work.path("feedback");
  if (mkdir(feedback.c_str(), 0700) != 0) {
    throw std::runtime_error(feedback + ": " + std::strerror(errno));
  }
  // problemtools names the folder with a slash at its end, DOMjudge
  // without, and DOMjudge gives absolute paths.
  const std::string input =
      domjudge ? std::filesystem::absolute(request.input).string() : request.input;
  const std::string answer =
      domjudge ? std::filesystem::absolute(request.answer).string() : request.answer;
  std::vector<std::string> interactor =
      withArguments(request.interactor, {input, answer, domjudge ? feedback : feedback + "/"});
  interactor.insert(interactor.end(), request.validatorFlags.begin(), request.validatorFlags.end());
  const Descriptor discarded = nullDevice();
  const SessionEnd end = runSession(
      planFor(request, std::move(interactor), discarded.get(), domjudge ? domjudgeWallFactor : 1),
      exchange);
  Report report;
  if (end.interactorEndedFirst && end.interactor.exitedWith(icpcWrongAnswer)) {
    report.verdict = words::wrongAnswer;
  } else if (end.contestant.kind == ProcessEnd::Kind::timedOut) {
    report.verdict = words::timeLimit;
  } else if (!end.contestant.succeeded()) {
    report.verdict = words::runError;
  } else if (end.interactor.exitedWith(icpcAccepted)) {
    report.verdict = words::accepted;
    for (const char* const scoreFile : {"score.txt", "score_multiplier.txt"}) {
      const std::string score = trimmed(firstLine(fileStart(feedback + "/" + scoreFile)));
      if (!score.empty()) {
        report.verdict += std::string(", ") + scoreFile + " " + score;
      }
    }
  } else if (end.interactor.exitedWith(icpcWrongAnswer)) {
    report.verdict = words::wrongAnswer;
  } else {
    report.verdict = domjudge ? words::compareError : words::judgeError;
  }
  addEnds(report, end);
  addFile(report, "judgemessage.txt", feedback + "/judgemessage.txt");
  addFile(report, "teammessage.txt", feedback + "/teammessage.txt");
  return report;
}

bool hasControlBytes(const std::string& line) {
  for (const char byte : line) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || code == 0x7f) {
      return true;
    }
  }
  return false;
}

// The outcome as CMS reads it: a real number in [0, 1], alone on the line.
std::optional<double> cmsOutcomeOf(const std::string& line) {
  const std::string text = trimmed(line);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0 || value > 1) {
    return std::nullopt;
  }
  return value;
}

std::string shownOutcome(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", value);
  return std::string(words::cmsOutcome) + text.data();
}

Report judgeCms(const Request& request, const WorkFolder& work, ExchangeTail& exchange) {
  NamedPipes pipes{request.input, work.path("manager.out"), work.path("to-manager"),
                   work.path("to-contestant")};
  for (const std::string& pipe : {pipes.toManager, pipes.toContestant}) {
    if (mkfifo(pipe.c_str(), 0600) != 0) {
      throw std::runtime_error(pipe + ": " + std::strerror(errno));
    }
  }
  const std::string errorPath = work.path("manager.err");
  const Descriptor error = writtenFile(errorPath);
  SessionPlan plan =
      planFor(request, withArguments(request.interactor, {pipes.toManager, pipes.toContestant}),
              error.get());
  plan.namedPipes = pipes;
  const SessionEnd end = runSession(plan, exchange);
  Report report;
  const std::string outcomeLine = firstLine(fileStart(pipes.managerOutput));
  const std::string text = firstLine(fileStart(errorPath));
  const std::optional<double> outcome = cmsOutcomeOf(outcomeLine);
  if (!end.interactor.succeeded()) {
    report.verdict = words::cmsFailed;
    report.details.push_back("the manager did not exit with 0");
  } else if (hasControlBytes(outcomeLine) || hasControlBytes(text)) {
    report.verdict = words::cmsFailed;
    report.details.push_back("a control byte in the outcome or the text");
  } else if (!outcome) {
    report.verdict = words::cmsFailed;
    report.details.push_back("the first line of standard output is no number in [0, 1]");
  } else if (!end.contestant.succeeded()) {
    report.verdict = shownOutcome(0);
  } else {
    report.verdict = shownOutcome(*outcome);
  }
  addEnds(report, end);
  report.details.push_back("text: " + text);
  report.details.push_back("CMS's named pipes join the two directly: no exchange is seen");
  return report;
}

// The interactor's own verdict; none when it lets the checker go on.
std::optional<std::string_view> ejudgeInteractorVerdict(const ProcessEnd& interactor) {
  if (interactor.exitedWith(ejudgeWrongAnswer) || interactor.exitedWith(ejudgeWrongAnswerToo)) {
    return ejudge_words::wrongAnswer;
  }
  if (interactor.exitedWith(ejudgeFormat) || interactor.exitedWith(ejudgeFormatToo)) {
    return ejudge_words::format;
  }
  if (interactor.succeeded()) {
    return std::nullopt;
  }
  return ejudge_words::checkFailed;
}

std::string_view ejudgeCheckerVerdict(const ProcessEnd& checker) {
  if (checker.exitedWith(ejudgeOk)) {
    return ejudge_words::ok;
  }
  if (checker.exitedWith(ejudgeWrongAnswer)) {
    return ejudge_words::wrongAnswer;
  }
  return checker.exitedWith(ejudgeFormat) ? ejudge_words::format : ejudge_words::checkFailed;
}

Report judgeEjudge(const Request& request, const WorkFolder& work, ExchangeTail& exchange) {
  const std::string output = work.path("output");
  const std::string logPath = work.path("interactor.log");
  const Descriptor log = writtenFile(logPath);
  const SessionEnd end = runSession(
      planFor(request, withArguments(request.interactor, {request.input, output, request.answer}),
              log.get()),
      exchange);
  Report report;
  const std::optional<std::string_view> interactorVerdict = ejudgeInteractorVerdict(end.interactor);
  // The jury's failure is never hidden; the contestant's errors win over
  // the interactor's wrong answer or format.
  if (interactorVerdict == ejudge_words::checkFailed) {
    report.verdict = *interactorVerdict;
  } else if (end.contestant.kind == ProcessEnd::Kind::timedOut) {
    report.verdict = ejudge_words::timeLimit;
  } else if (!end.contestant.succeeded()) {
    report.verdict = ejudge_words::runError;
  } else if (interactorVerdict) {
    report.verdict = *interactorVerdict;
  } else if (request.checker.empty()) {
    report.verdict = ejudge_words::ok;
    report.details.push_back("no checker given: the interactor's 0 is taken as accepted");
  } else {
    const std::string checkerLogPath = work.path("checker.log");
    const Descriptor checkerLog = writtenFile(checkerLogPath);
    const Descriptor nothing(openOrFail("/dev/null", O_RDONLY));
    ChildChannels channels;
    channels.input = nothing.get();
    channels.output = checkerLog.get();
    channels.error = checkerLog.get();
    const ProcessEnd checker =
        runToEnd(withArguments(request.checker, {request.input, output, request.answer}), channels,
                 request.timeLimit);
    report.verdict = ejudgeCheckerVerdict(checker);
    report.details.push_back("checker: " + checker.describe());
    addFile(report, "the checker's log", checkerLogPath);
  }
  addEnds(report, end);
  addFile(report, "the interactor's log", logPath);
  addFile(report, "output file", output);
  return report;
}

Report judgeDmoj(const Request& request, const WorkFolder& work, ExchangeTail& exchange) {
  const std::string feedbackPath = work.path("feedback");
  const Descriptor feedback = writtenFile(feedbackPath);
  const SessionEnd end = runSession(
      planFor(request, withArguments(request.interactor, {request.input, request.answer}),
              feedback.get()),
      exchange);
  Report report;
  const bool known =
      end.interactor.exitedWith(dmojAccepted) || end.interactor.exitedWith(dmojWrongAnswer);
  if (!known) {
    report.verdict = dmoj_words::internalError;
  } else if (end.contestant.kind == ProcessEnd::Kind::timedOut) {
    report.verdict = dmoj_words::timeLimit;
  } else if (end.contestant.kind == ProcessEnd::Kind::signalled) {
    report.verdict = dmoj_words::runError;
  } else if (!end.contestant.succeeded()) {
    report.verdict = dmoj_words::invalidReturn;
  } else {
    report.verdict =
        end.interactor.exitedWith(dmojAccepted) ? dmoj_words::accepted : dmoj_words::wrongAnswer;
  }
  addEnds(report, end);
  addFile(report, "feedback", feedbackPath);
  return report;
}

// The classic verdict's number: the exit status, or, with a result file,
// the number the file names after an exit with 0. None for a failure of the
// check.
std::optional<int> classicVerdictOf(const ProcessEnd& interactor, const std::string& resultPath) {
  if (resultPath.empty()) {
    return interactor.kind == ProcessEnd::Kind::exited ? std::optional<int>(interactor.value)
                                                       : std::nullopt;
  }
  if (!interactor.succeeded()) {
    return std::nullopt;
  }
  const std::string line = firstLine(fileStart(resultPath));
  if (line.rfind(classicResultNumber, 0) != 0) {
    return std::nullopt;
  }
  const std::string number = trimmed(line.substr(classicResultNumber.size()));
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return value;
}

Report judgeClassic(const Request& request, const WorkFolder& work, ExchangeTail& exchange) {
  const std::string consolePath = work.path("console");
  const Descriptor console = writtenFile(consolePath);
  const std::string resultPath = request.resultFile ? work.path("result") : "";
  std::vector<std::string> interactor =
      withArguments(request.interactor, {request.input, request.answer});
  if (request.resultFile) {
    interactor.push_back(resultPath);
  }
  const SessionEnd end = runSession(planFor(request, interactor, console.get()), exchange);
  Report report;
  const std::optional<int> verdict = classicVerdictOf(end.interactor, resultPath);
  const bool known = verdict == classicAccepted || verdict == classicWrongAnswer ||
                     verdict == classicFormat || (verdict && *verdict >= classicPartial);
  if (!known) {
    report.verdict = words::failure;
  } else if (end.contestant.kind == ProcessEnd::Kind::timedOut) {
    report.verdict = words::timeLimit;
  } else if (!end.contestant.succeeded()) {
    report.verdict = words::runError;
  } else if (verdict == classicAccepted) {
    report.verdict = words::accepted;
  } else if (*verdict >= classicPartial) {
    report.verdict = words::partial;
    if (*verdict > classicPartial) {
      report.verdict += " " + std::to_string(*verdict - classicPartial);
    }
  } else {
    report.verdict = verdict == classicWrongAnswer ? words::wrongAnswer : words::format;
  }
  addEnds(report, end);
  addFile(report, "report", consolePath);
  if (request.resultFile) {
    addFile(report, "result file", resultPath);
  }
  return report;
}

}  // namespace

std::optional<Judge> judgeNamed(std::string_view name) {
  for (const auto& [known, judge] : judgeNames) {
    if (known == name) {
      return judge;
    }
  }
  return std::nullopt;
}

Report runJudged(const Request& request) {
  const WorkFolder work;
  ExchangeTail exchange;
  Report report;
  switch (request.judge) {
    case Judge::icpc:
    case Judge::domjudge:
      report = judgeIcpc(request, work, exchange);
      break;
    case Judge::cms:
      report = judgeCms(request, work, exchange);
      break;
    case Judge::ejudge:
      report = judgeEjudge(request, work, exchange);
      break;
    case Judge::dmoj:
      report = judgeDmoj(request, work, exchange);
      break;
    case Judge::classic:
      report = judgeClassic(request, work, exchange);
      break;
  }
  report.exchange = exchange.lastLines(request.exchangeLines);
  return report;
}

}  // namespace interact
