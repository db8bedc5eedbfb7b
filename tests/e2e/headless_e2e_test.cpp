// The check program as a judging system runs it, without a terminal: exit
// statuses, result files byte for byte and the report on standard error. The
// same cases hold for every build of the program, so they also run against a
// Windows build under Wine: CRATERS_CHECK_BINARY names the program and
// CRATERS_CHECK_EMULATOR the command that starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/check_fixture.h"
#include "tests/e2e/check_process.h"
#include "tests/e2e/expected_output.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;
using e2e::inFolder;
using e2e::juryCount;
using e2e::twoCraters;

// With the folder's own path, a name in it is longer than Windows' MAX_PATH.
const std::string longFolder(200, 'l');
const std::string longName = std::string(100, 'n') + ".txt";
constexpr const char* untouched = "old";

CheckResult runWithoutTerminal(CheckRun run) {
  run.controllingTerminal = false;
  return e2e::runCheck(run);
}

struct ResultLines {
  int number;
  std::string description;
  std::string comment;  // names in braces are files of the test's folder
};

struct HeadlessCase {
  const char* name;
  std::string output;                   // the contestant's output, out.txt
  std::vector<std::string> parameters;  // a name in braces is a file of the test's folder
  int exitStatus;
  std::string standardError;          // the report, names in braces as above
  std::optional<ResultLines> result;  // res.txt as written; none when it is left as it was
  bool readOnly = false;              // the checked files, as judges often hand them out
  bool resultEmptied = false;         // res.txt emptied by a failed check
};

// Failures name the case, not its bytes.
void PrintTo(const HeadlessCase& given, std::ostream* out) { *out << given.name; }

class Headless : public testing::TestWithParam<HeadlessCase> {
 protected:
  void SetUp() override {
    const mode_t mode = GetParam().readOnly ? readOnly : readWrite;
    std::filesystem::create_directory(folder.path("dir"));
    std::filesystem::create_directory(folder.path(longFolder));
    for (const std::string& place : {std::string(), longFolder + "/"}) {
      folder.write(place + "in.txt", twoCraters, mode);
      folder.write(place + "out.txt", GetParam().output, mode);
      folder.write(place + "ans.txt", juryCount, mode);
    }
    folder.write("ввод.txt", twoCraters, mode);
    folder.write(longFolder + "/" + longName, GetParam().output, mode);
    std::filesystem::create_hard_link(folder.path("ans.txt"), folder.path("ans-link.txt"));
    folder.write("res.txt", untouched);
  }

  std::string resultFile() const {
    const std::optional<ResultLines>& lines = GetParam().result;
    if (GetParam().resultEmptied) return "";
    if (!lines) return untouched;
    return e2e::resultFile(lines->number, lines->description, inFolder(folder, lines->comment));
  }

  static constexpr mode_t readOnly = 0444;
  static constexpr mode_t readWrite = 0644;
  e2e::TempFolder folder;
};

TEST_P(Headless, ExitStatusResultFileAndReportOnStandardError) {
  const HeadlessCase& given = GetParam();
  CheckRun run;
  for (const std::string& parameter : given.parameters) {
    run.parameters.push_back(inFolder(folder, parameter));
  }
  const CheckResult result = runWithoutTerminal(run);
  EXPECT_EQ(result.exitStatus, given.exitStatus);
  EXPECT_EQ(result.standardOutput, "") << "nothing may go to standard output";
  EXPECT_EQ(result.standardError, inFolder(folder, given.standardError));
  EXPECT_EQ(folder.read("res.txt"), resultFile());
  // Whatever the result file's name leads to, a checked file stays as it was.
  EXPECT_EQ(folder.read("in.txt"), twoCraters);
  EXPECT_EQ(folder.read("out.txt"), given.output);
  EXPECT_EQ(folder.read("ans.txt"), juryCount);
}

const std::vector<std::string> checked = {"{in.txt}", "{out.txt}", "{ans.txt}"};
const std::vector<std::string> checkedWithResult = {"{in.txt}", "{out.txt}", "{ans.txt}",
                                                    "{res.txt}"};
const std::string unexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
const std::string cannotCreate = "ОШИБКА Невозможно создать файл с результатом проверки ";

INSTANTIATE_TEST_SUITE_P(
    Cases, Headless,
    testing::Values(
        HeadlessCase{"Accepted", "2 2 1\n", checked, 0, "ok  \r\n", {}},
        HeadlessCase{"ReadOnlyFilesAreRead", "2 2 1\n", checked, 0, "ok  \r\n", {}, true},
        HeadlessCase{
            "NotNested", "2 1 2", checked, 1, "WA Неверный ответ Кратеры не вложенные! \r\n", {}},
        HeadlessCase{"TrailingData",
                     "2 2 1 .",
                     checked,
                     2,
                     "PE Неверный формат вывода Лишняя информация в выходном файле \r\n",
                     {}},
        HeadlessCase{"WrongCountInTheResultFile", "1 1", checkedWithResult, 0, "",
                     ResultLines{1, "WA Неверный ответ", "Неверное число кратеров"}},
        HeadlessCase{"AcceptedInTheResultFile", "2 2 1\r\n\x1a junk", checkedWithResult, 0, "",
                     ResultLines{0, "ok", ""}},
        HeadlessCase{"MissingOutputInTheResultFile",
                     "",
                     {"{in.txt}", "{вывод.txt}", "{ans.txt}", "{res.txt}"},
                     0,
                     "",
                     ResultLines{2, "PE Неверный формат вывода", "Отсутствует файл {вывод.txt}"}},
        HeadlessCase{"MissingCyrillicOutputOnStandardError",
                     "",
                     {"{ввод.txt}", "{вывод.txt}", "{ans.txt}"},
                     2,
                     "PE Неверный формат вывода Отсутствует файл {вывод.txt} \r\n",
                     {}},
        HeadlessCase{"CyrillicInputIsRead",
                     "2 2 1",
                     {"{ввод.txt}", "{out.txt}", "{ans.txt}"},
                     0,
                     "ok  \r\n",
                     {}},
        HeadlessCase{"DirectoryAsOutputIsMissing",
                     "",
                     {"{in.txt}", "{dir}", "{ans.txt}"},
                     2,
                     "PE Неверный формат вывода Отсутствует файл {dir} \r\n",
                     {}},
        HeadlessCase{"MissingInputFailsTheCheckAndEmptiesTheResultFile",
                     "2 2 1",
                     {"{nothing.txt}", "{out.txt}", "{ans.txt}", "{res.txt}"},
                     5,
                     "ОШИБКА " + unexpectedEnd + " ({nothing.txt}) \r\n",
                     {},
                     false,
                     true},
        HeadlessCase{"DirectoryAsAnswerIsAnEmptyFile",
                     "2 2 1",
                     {"{in.txt}", "{out.txt}", "{dir}"},
                     5,
                     "ОШИБКА " + unexpectedEnd + " ({dir}) \r\n",
                     {}},
        HeadlessCase{"ResultFileInAMissingFolder",
                     "2 2 1",
                     {"{in.txt}", "{out.txt}", "{ans.txt}", "{no/res.txt}"},
                     5,
                     cannotCreate + "{no/res.txt} \r\n",
                     {}},
        HeadlessCase{"ResultFileNamingTheOutputIsNotWritten",
                     "2 2 1",
                     {"{in.txt}", "{out.txt}", "{ans.txt}", "{out.txt}"},
                     5,
                     cannotCreate + "{out.txt} \r\n",
                     {}},
        HeadlessCase{"ResultFileLinkedToTheUnopenedAnswerIsNotWritten",
                     "",
                     {"{in.txt}", "{вывод.txt}", "{ans.txt}", "{ans-link.txt}"},
                     5,
                     cannotCreate + "{ans-link.txt} \r\n",
                     {}},
        HeadlessCase{"HostileBytesShownAsGlyphs",
                     "2 2 \x1b[2J\x07",
                     checked,
                     2,
                     "PE Неверный формат вывода Вместо \"←[2J•\" ожидалось целое число \r\n",
                     {}},
        HeadlessCase{"LongPathsAreOpened",
                     "2 2 1",
                     {"{" + longFolder + "/in.txt}", "{" + longFolder + "/" + longName + "}",
                      "{" + longFolder + "/ans.txt}"},
                     0,
                     "ok  \r\n",
                     {}}),
    [](const testing::TestParamInfo<HeadlessCase>& row) { return std::string(row.param.name); });

// The usage names the program by what follows the last backslash of its
// parameter 0: a Windows path here, whether given by the test or, under an
// emulator, by the system.
TEST(HeadlessUsage, WrongParameterCountShowsTheUsageWithTheProgramsName) {
  e2e::TempFolder folder;
  CheckRun run;
  run.executable = folder.path("CHECK.EXE");
  std::filesystem::copy_file(e2e::checkBinary(), run.executable);
  std::filesystem::permissions(run.executable, std::filesystem::perms::owner_all);
  run.programName = "C:\\JUDGE\\CHECK.EXE";
  run.parameters = {"a", "b"};
  const CheckResult result = runWithoutTerminal(run);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError,
            "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n"
            "CHECK.EXE <input file> <output file> <answer file> [<result file>] \r\n");
}

}  // namespace
