#include "tests/e2e/svg_query.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <regex>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

struct ToolRun {
  int exitStatus = -1;
  std::string output;
};

// Runs xmllint directly, not through runCheck: under CRATERS_E2E_VALGRIND
// only the checker's runs are meant to go through valgrind.
ToolRun runXmllint(const std::vector<std::string>& parameters) {
  std::vector<char*> argv = {const_cast<char*>(XMLLINT)};
  for (const std::string& parameter : parameters)
    argv.push_back(const_cast<char*>(parameter.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, XMLLINT, &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  ToolRun run;
  std::array<char, 4096> chunk;
  for (ssize_t count; (count = ::read(pipeEnds[0], chunk.data(), chunk.size())) > 0;) {
    run.output.append(chunk.data(), static_cast<std::size_t>(count));
  }
  ::close(pipeEnds[0]);
  if (spawned != 0) throw std::runtime_error("cannot start xmllint");
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// xmllint takes no namespace prefixes; "svg:circle" stands for any element
// of that local name.
std::string withoutPrefixes(const std::string& expression) {
  static const std::regex prefixed("svg:([A-Za-z]+)");
  return std::regex_replace(expression, prefixed, "*[local-name()='$1']");
}

// What xmllint prints for a selection of attributes: one ` name="value"` a line.
std::vector<std::pair<std::string, std::string>> attributesSelected(const std::string& file,
                                                                    const std::string& expression) {
  const ToolRun run = runXmllint({"--xpath", withoutPrefixes(expression), file});
  std::vector<std::pair<std::string, std::string>> found;
  static const std::regex attribute(" ([A-Za-z:-]+)=\"([^\"]*)\"");
  for (auto match = std::sregex_iterator(run.output.begin(), run.output.end(), attribute);
       match != std::sregex_iterator(); ++match) {
    found.emplace_back((*match)[1], (*match)[2]);
  }
  return found;
}

}  // namespace

bool xmllintFound() { return XMLLINT[0] != '\0'; }

testing::AssertionResult isWellFormedXml(const std::string& file) {
  const ToolRun run = runXmllint({"--noout", "--nonet", file});
  if (run.exitStatus == 0 && run.output.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << file << " is not well-formed: " << run.output;
}

// xmllint ends the value it prints with a line feed of its own.
std::string xpathString(const std::string& file, const std::string& expression) {
  std::string value =
      runXmllint({"--xpath", "string(" + withoutPrefixes(expression) + ")", file}).output;
  if (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

std::vector<std::string> xpathAttributes(const std::string& file, const std::string& expression,
                                         const std::string& attribute) {
  std::vector<std::string> values;
  for (const auto& [name, value] : attributesSelected(file, expression + "/@" + attribute)) {
    values.push_back(value);
  }
  return values;
}

std::vector<std::string> xpathTexts(const std::string& file, const std::string& expression) {
  const ToolRun run = runXmllint({"--xpath", withoutPrefixes(expression) + "/text()", file});
  std::vector<std::string> texts;
  if (run.exitStatus != 0) return texts;  // nothing selected
  std::size_t start = 0;
  for (std::size_t end; (end = run.output.find('\n', start)) != std::string::npos;
       start = end + 1) {
    texts.push_back(run.output.substr(start, end - start));
  }
  return texts;
}

std::map<std::string, Circle> circlesOf(const std::string& file) {
  std::map<std::string, Circle> circles;
  std::string id;
  for (const auto& [name, value] : attributesSelected(file, "//svg:circle/@*")) {
    if (name == "id") id = value;
    if (name == "cx") circles[id].cx = value;
    if (name == "cy") circles[id].cy = value;
    if (name == "r") circles[id].r = value;
  }
  return circles;
}

}  // namespace e2e
