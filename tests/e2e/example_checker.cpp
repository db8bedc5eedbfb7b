#include "tests/e2e/example_checker.h"

#include <filesystem>
#include <utility>

#include "tests/support/cp866_text.h"

namespace e2e {

namespace {

constexpr int checkFailedCode = 5;

}  // namespace

ExampleChecker::ExampleChecker() {
  folder.write("in.txt", GetParam().input);
  folder.write("out.txt", GetParam().output);
  if (GetParam().answer) folder.write("ans.txt", *GetParam().answer);
  std::filesystem::create_directory(folder.path("feedback"));
}

CheckResult ExampleChecker::run(const std::string& program, std::vector<std::string> parameters,
                                const std::string& standardInput) const {
  CheckRun given;
  given.executable = programBinary(program);
  given.programName = program;
  given.parameters = std::move(parameters);
  given.controllingTerminal = false;
  given.standardInput = standardInput;
  return runCheck(given);
}

std::string ExampleChecker::comment() const {
  const ExampleCase& given = GetParam();
  return given.namesAnswer ? given.comment + " (" + folder.path("ans.txt") + ")" : given.comment;
}

void ExampleChecker::expectConsoleReport(const std::string& program) const {
  const CheckResult result =
      run(program, {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt")});
  EXPECT_EQ(result.exitStatus, GetParam().code);
  EXPECT_EQ(result.standardError, GetParam().description + " " + comment() + " \r\n");
  EXPECT_EQ(result.standardOutput, "");
}

void ExampleChecker::expectResultFile(const std::string& program) const {
  const CheckResult result = run(program, {folder.path("in.txt"), folder.path("out.txt"),
                                           folder.path("ans.txt"), folder.path("res.txt")});
  if (GetParam().code == checkFailedCode) {
    EXPECT_EQ(result.exitStatus, checkFailedCode);
    EXPECT_EQ(folder.read("res.txt"), "<none>");
    return;
  }
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(folder.read("res.txt"),
            ".Result Number = " + std::to_string(GetParam().code) +
                "\r\n.Result Description = " + testing_support::cp866(GetParam().description) +
                "\r\n.Check Comments = " + testing_support::cp866(comment()) + "\r\n");
}

void ExampleChecker::expectIcpcMessageLine(const std::string& program) const {
  const CheckResult result =
      run(program, {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")},
          folder.path("out.txt"));
  const std::string line =
      GetParam().description + (comment().empty() ? "" : " " + comment()) + "\n";
  if (GetParam().code == checkFailedCode) {
    EXPECT_EQ(result.exitStatus, checkFailedCode);
    EXPECT_EQ(folder.read("feedback/judgeerror.txt"), line);
    EXPECT_EQ(folder.read("feedback/judgemessage.txt"), "<none>");
    return;
  }
  EXPECT_EQ(result.exitStatus, GetParam().code == 0 ? 42 : 43);
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"), line);
}

void PrintTo(const ExampleCase& given, std::ostream* out) { *out << given.name; }

std::string exampleCaseName(const testing::TestParamInfo<ExampleCase>& info) {
  return info.param.name;
}

}  // namespace e2e
