// The judge's terminal as hosts meet it: a check started as a background
// job, a /dev/tty that is no terminal, the colour the shell is left in, and
// names that hold line breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/expected_output.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using e2e::colour;
using e2e::failure;
using e2e::report;

class Terminal : public e2e::CheckTest {};

// With `stty tostop` the terminal stops a background job on its first write
// there; a check that stopped would never finish.
TEST_F(Terminal, BackgroundJobFinishesWithItsReport) {
  folder.write("out.txt", "2 1 2");
  CheckRun run;
  run.backgroundJob = true;
  const CheckResult result = check("", run);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.terminal, report(12, "WA Неверный ответ", "Кратеры не вложенные!"));
}

// A background job that reads the terminal is stopped there, and would never
// finish; the read must fail instead, and so the check.
TEST_F(Terminal, BackgroundJobReadingTheTerminalFailsTheCheck) {
  CheckRun run;
  run.executable = run.programName = e2e::programBinary("check-icpc");
  run.parameters = {folder.path("in.txt"), folder.path("ans.txt"), folder.path("feedback")};
  run.backgroundJob = true;
  run.terminalInput = true;
  std::filesystem::create_directory(folder.path("feedback"));
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(folder.read("feedback/judgeerror.txt"), "ОШИБКА Ошибка чтения файла\n");
  EXPECT_EQ(result.standardError, "");
}

TEST_F(Terminal, DeviceTtyThatIsNoTerminalGivesWayToStandardError) {
  folder.write("out.txt", "2 1 2");
  CheckRun run;
  run.controllingTerminal = false;
  run.deviceTtyReplacement = folder.write("not-a-terminal", "");
  const CheckResult result = check("", run);
  if (result.exitStatus == e2e::notSetUpStatus) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "WA Неверный ответ Кратеры не вложенные! \r\n");
  EXPECT_EQ(folder.read("not-a-terminal"), "");
}

TEST_F(Terminal, ReportLeavesTheTerminalInItsDefaultColour) {
  const std::string shown = check().terminal;
  const std::size_t lastColour = shown.rfind("\x1b[");
  ASSERT_NE(lastColour, std::string::npos);
  EXPECT_EQ(shown.substr(lastColour), "\x1b[39m  \r\n");
}

// CR and LF in a name come from outside: shown as the glyphs ♪ and ◙, never
// obeyed, on the terminal; kept as bytes in the result file.
TEST_F(Terminal, LineBreaksInAFileNameAreShownAsGlyphs) {
  CheckRun run;
  run.parameters = {folder.path("in.txt"), folder.path("out\r\nput.txt"), folder.path("ans.txt")};
  EXPECT_EQ(checkWith(run).terminal, report(12, "PE Неверный формат вывода",
                                            "Отсутствует файл " + folder.path("out♪◙put.txt")));
  run.parameters.push_back(folder.path("res.txt"));
  EXPECT_EQ(checkWith(run).exitStatus, 0);
  EXPECT_EQ(folder.read("res.txt"),
            e2e::resultFile(2, "PE Неверный формат вывода",
                            "Отсутствует файл " + folder.path("out\r\nput.txt")));
}

// Only the usage text's own line break and the closing one move the cursor.
TEST(ProgramName, LineBreaksInTheProgramsNameAreShownAsGlyphs) {
  CheckRun run;
  run.programName = "judge\r\ncheck";
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.terminal,
            failure("Тестирующая программа должна вызываться со следующими параметрами:\r\n"
                    "judge♪◙check <input file> <output file> <answer file> [<result file>]"));
}

}  // namespace
