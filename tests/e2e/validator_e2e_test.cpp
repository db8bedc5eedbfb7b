// The crater problem's validator, as each judging system calls its input
// validator: the three outcomes in that system's statuses, an invalid test's
// message naming the line and column where it went wrong, the named
// parameters, and every malformation the ICPC package tools make of a test
// refused where it starts. Run against the built programs and their one-file
// builds alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "check_process.h"

namespace {

using e2e::CheckResult;
using e2e::CheckRun;

struct ValidatorProtocol {
  const char* program;
  bool inputOnStandardInput;         // else the file is named first
  std::vector<std::string> leading;  // the protocol's own parameters before the named ones
  int valid;
  int invalid;
  int failed;
  bool onConsole;  // the message on the console, else on standard error
};

const ValidatorProtocol validatorProtocols[] = {
    {"validate", false, {}, 0, 1, 5, true},
    {"validate-icpc", true, {}, 42, 43, 5, false},
    {"validate-cms", false, {}, 0, 1, 5, false},
    {"validate-ejudge", false, {}, 0, 1, 6, false},
    {"validate-dmoj", true, {"1", "2"}, 0, 1, 5, false},
};

const ValidatorProtocol& icpc = validatorProtocols[1];

// Runs the protocol's validator on the input at `input` with `named` after
// its own parameters (the result file, for the classic one).
CheckResult validate(const ValidatorProtocol& protocol, const std::string& input,
                     const std::vector<std::string>& named = {}) {
  CheckRun run;
  run.executable = e2e::programBinary(protocol.program);
  run.programName = protocol.program;
  run.controllingTerminal = protocol.onConsole;
  run.parameters = protocol.leading;
  if (!protocol.inputOnStandardInput) run.parameters.push_back(input);
  run.parameters.insert(run.parameters.end(), named.begin(), named.end());
  // ejudge gives a test checker the same input on standard input too.
  if (protocol.inputOnStandardInput || std::string(protocol.program) == "validate-ejudge")
    run.standardInput = input;
  return e2e::runCheck(run);
}

std::string messageOf(const ValidatorProtocol& protocol, const CheckResult& result) {
  return protocol.onConsole ? result.terminal : result.standardError;
}

std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string exampleTest = std::string(EXAMPLES_DIR) + "/accepted/input.txt";
const std::string secretTest = std::string(JUDGES_DIR) + "/icpc/data/secret/1.in";

void PrintTo(const ValidatorProtocol& protocol, std::ostream* out) { *out << protocol.program; }

class ValidatorContract : public testing::TestWithParam<ValidatorProtocol> {};

TEST_P(ValidatorContract, AValidTestIsValidAndSaysNothing) {
  for (const std::string& test : {exampleTest, secretTest}) {
    const CheckResult result = validate(GetParam(), test);
    EXPECT_EQ(result.exitStatus, GetParam().valid) << test;
    EXPECT_EQ(result.standardError, "");
  }
}

TEST_P(ValidatorContract, AnInvalidTestSaysWhereAndWhat) {
  const e2e::TempFolder folder;
  const std::string test = folder.write("test.in", "2\n1 1 1\n3 3 40000\n");
  const CheckResult result = validate(GetParam(), test);
  EXPECT_EQ(result.exitStatus, GetParam().invalid);
  const std::string message =
      "строка 3, столбец 5: ожидалось целое число в [1, 32767], найдено \"40000\"";
  if (GetParam().onConsole) {
    EXPECT_NE(result.terminal.find("Тест некорректен"), std::string::npos) << result.terminal;
    EXPECT_NE(result.terminal.find(message), std::string::npos) << result.terminal;
  } else {
    EXPECT_EQ(result.standardError, message + "\n");
  }
  EXPECT_EQ(result.standardOutput, "");
}

// The same rejection from a validator that links checking::english.
TEST(ValidatorInEnglish, SaysWhereAndWhatInEnglish) {
  const ValidatorProtocol english{"validate-icpc-english", true, {}, 42, 43, 5, false};
  const e2e::TempFolder folder;
  const CheckResult invalid = validate(english, folder.write("test.in", "2\n1 1 1\n3 3 40000\n"));
  EXPECT_EQ(invalid.exitStatus, 43);
  EXPECT_EQ(invalid.standardError,
            "line 3, column 5: expected an integer in [1, 32767], found \"40000\"\n");
  const CheckResult ended = validate(english, folder.write("short.in", "2\n1 1 1\n"));
  EXPECT_EQ(ended.exitStatus, 43);
  EXPECT_EQ(
      ended.standardError,
      "line 3, column 1: expected an integer in [-32768, 32767], found the end of the file\n");
  EXPECT_EQ(validate(english, exampleTest).exitStatus, 42);
}

// A carriage return is shown as its glyph, never obeyed.
TEST_P(ValidatorContract, AControlByteFoundIsShownVisibly) {
  const e2e::TempFolder folder;
  const std::string test = folder.write("test.in", "1\r\n1 1 1\n");
  const CheckResult result = validate(GetParam(), test);
  EXPECT_EQ(result.exitStatus, GetParam().invalid);
  EXPECT_NE(messageOf(GetParam(), result)
                .find("строка 1, столбец 2: ожидался конец строки, найдено \"\u266A\""),
            std::string::npos)
      << messageOf(GetParam(), result);
}

// What cannot be read is the validator's failure, never an invalid test.
TEST_P(ValidatorContract, AReadErrorIsAFailure) {
  const e2e::TempFolder folder;
  std::filesystem::create_directory(folder.path("folder"));
  const CheckResult result = validate(GetParam(), folder.path("folder"));
  EXPECT_EQ(result.exitStatus, GetParam().failed);
  EXPECT_NE(messageOf(GetParam(), result).find("ОШИБКА"), std::string::npos)
      << messageOf(GetParam(), result);
}

TEST_P(ValidatorContract, ACommandLineOfAnotherShapeIsAFailure) {
  const e2e::TempFolder folder;
  const std::string test = folder.write("test.in", "1\n1 1 1\n");
  // One parameter too many for each protocol's own, and not a named one.
  const std::vector<std::string> extra = GetParam().onConsole
                                             ? std::vector<std::string>{folder.path("r"), "x"}
                                             : std::vector<std::string>{"x", "y"};
  const CheckResult result = validate(GetParam(), test, extra);
  EXPECT_EQ(result.exitStatus, GetParam().failed);
  EXPECT_NE(messageOf(GetParam(), result).find("ОШИБКА"), std::string::npos)
      << messageOf(GetParam(), result);
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, ValidatorContract, testing::ValuesIn(validatorProtocols),
                         [](const testing::TestParamInfo<ValidatorProtocol>& row) {
                           std::string name = row.param.program;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

// The named parameters that follow ICPC's and DMOJ's own: each must be
// name=value and given once; the crater validator reads none of them.
struct NamedCase {
  const char* name;
  std::vector<std::string> parameters;
  bool refused;
};

const NamedCase namedCases[] = {
    {"none", {}, false},
    {"named", {"max_n=500", "subtask="}, false},
    {"unnamed", {"case_sensitive"}, true},
    {"no_name", {"=5"}, true},
    {"given_twice", {"n=1", "n=2"}, true},
};

class NamedParameters : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedParameters, AreNameValueOnly) {
  for (const ValidatorProtocol& protocol : {validatorProtocols[1], validatorProtocols[4]}) {
    SCOPED_TRACE(protocol.program);
    const CheckResult result = validate(protocol, exampleTest, GetParam().parameters);
    EXPECT_EQ(result.exitStatus, GetParam().refused ? protocol.failed : protocol.valid);
    if (GetParam().refused) {
      EXPECT_NE(result.standardError.find(GetParam().parameters.back()), std::string::npos)
          << result.standardError;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NamedParameters, testing::ValuesIn(namedCases),
                         [](const testing::TestParamInfo<NamedCase>& row) {
                           return std::string(row.param.name);
                         });

// The crater validator's own parameter: max_n lowers the most craters, and
// a value out of [1, 500] is a failure of the validator.
TEST(CraterValidatorParameters, MaxNLowersTheMostCraters) {
  const CheckResult lowered = validate(icpc, exampleTest, {"max_n=3"});
  EXPECT_EQ(lowered.exitStatus, icpc.invalid);
  EXPECT_EQ(lowered.standardError,
            "строка 1, столбец 1: ожидалось целое число в [1, 3], найдено \"4\"\n");
  EXPECT_EQ(validate(icpc, exampleTest, {"max_n=4"}).exitStatus, icpc.valid);
  for (const char* wrong : {"max_n=501", "max_n=0", "max_n=+4", "max_n="}) {
    const CheckResult result = validate(icpc, exampleTest, {wrong});
    EXPECT_EQ(result.exitStatus, icpc.failed) << wrong;
    EXPECT_NE(result.standardError.find("max_n"), std::string::npos) << result.standardError;
  }
}

// The classic protocol's result file: 0 valid, 1 invalid with the message,
// never a failure, and never one of the validator's files.
TEST(ValidatorResultFile, HoldsTheOutcomeNumbered) {
  const e2e::TempFolder folder;
  const std::string result = folder.path("result.txt");
  const ValidatorProtocol& classic = validatorProtocols[0];
  EXPECT_EQ(validate(classic, exampleTest, {result}).exitStatus, classic.valid);
  EXPECT_EQ(fileBytes(result).rfind(".Result Number = 0\r\n", 0), 0U) << fileBytes(result);
  const std::string invalid = folder.write("invalid.in", "0\n");
  EXPECT_EQ(validate(classic, invalid, {result}).exitStatus, classic.invalid);
  EXPECT_EQ(fileBytes(result).rfind(".Result Number = 1\r\n", 0), 0U) << fileBytes(result);
  std::filesystem::create_directory(folder.path("folder"));
  EXPECT_EQ(validate(classic, folder.path("folder"), {result}).exitStatus, classic.failed);
  EXPECT_EQ(fileBytes(result), "");
}

TEST(ValidatorResultFile, IsNeverTheTestsInput) {
  const e2e::TempFolder folder;
  const std::string bytes = "1\n1 1 1\n";
  const std::string test = folder.write("test.in", bytes);
  const ValidatorProtocol& classic = validatorProtocols[0];
  EXPECT_EQ(validate(classic, test, {test}).exitStatus, classic.failed);
  EXPECT_EQ(fileBytes(test), bytes);
}

// problemtools' malformations of a test, each made from the crater
// problem's example tests: each must be refused (43) by a message that
// names the line and column of the first byte it changed.
struct Malformation {
  const char* name;
  // The malformed test, or nothing when the class cannot apply to it.
  std::function<std::optional<std::string>(const std::string&)> make;
};

std::optional<std::string> insertedAt(const std::string& test, std::size_t at,
                                      const std::string& bytes) {
  if (at == std::string::npos) return std::nullopt;
  std::string malformed = test;
  malformed.insert(at, bytes);
  return malformed;
}

const Malformation malformations[] = {
    {"empty_file", [](const std::string&) { return std::optional<std::string>(""); }},
    {"binary_junk",
     [](const std::string&) {
       return std::optional<std::string>(std::string("\x8f\x00\xff\x01\x7f", 5));
     }},
    {"extra_space", [](const std::string& test) { return insertedAt(test, test.find(' '), " "); }},
    {"trailing_space",
     [](const std::string& test) { return insertedAt(test, test.find('\n'), " "); }},
    {"doubled_newline",
     [](const std::string& test) { return insertedAt(test, test.find('\n'), "\n"); }},
    {"leading_zero",
     [](const std::string& test) {
       return insertedAt(test, test.find_first_of("123456789"), "0");
     }},
    {"extra_decimal_zeros",
     [](const std::string& test) {
       const std::size_t point = test.find('.');
       return insertedAt(test, point == std::string::npos ? point : point + 1, "00");
     }},
    {"junk_at_the_end",
     [](const std::string& test) { return insertedAt(test, test.size(), "junk\n"); }},
    {"carriage_return",
     [](const std::string& test) { return insertedAt(test, test.find('\n'), "\r"); }},
    {"missing_final_newline",
     [](const std::string& test) {
       return test.empty() || test.back() != '\n'
                  ? std::nullopt
                  : std::optional<std::string>(test.substr(0, test.size() - 1));
     }},
};

// "строка L, столбец C: " of the first byte where the two differ, or of the
// end of the shorter.
std::string placeOfFirstChange(const std::string& test, const std::string& malformed) {
  std::size_t at = 0;
  while (at < test.size() && at < malformed.size() && test[at] == malformed[at]) ++at;
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (test[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "строка " + std::to_string(line) + ", столбец " + std::to_string(column) + ": ";
}

void PrintTo(const Malformation& malformation, std::ostream* out) { *out << malformation.name; }

class Malformations : public testing::TestWithParam<std::tuple<Malformation, std::string>> {};

TEST_P(Malformations, AreRefusedWhereTheyStart) {
  const std::string test = fileBytes(std::get<1>(GetParam()));
  ASSERT_FALSE(test.empty());
  const std::optional<std::string> malformed = std::get<0>(GetParam()).make(test);
  if (!malformed) {
    GTEST_SKIP() << std::get<0>(GetParam()).name << " cannot apply to " << std::get<1>(GetParam())
                 << ": the crater input holds no real number";
  }
  const e2e::TempFolder folder;
  const CheckResult result = validate(icpc, folder.write("test.in", *malformed));
  EXPECT_EQ(result.exitStatus, icpc.invalid);
  EXPECT_EQ(result.standardError.rfind(placeOfFirstChange(test, *malformed), 0), 0U)
      << result.standardError;
}

INSTANTIATE_TEST_SUITE_P(EveryClass, Malformations,
                         testing::Combine(testing::ValuesIn(malformations),
                                          testing::Values(exampleTest, secretTest)),
                         [](const testing::TestParamInfo<Malformations::ParamType>& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) == exampleTest ? "_example" : "_secret");
                         });

}  // namespace
