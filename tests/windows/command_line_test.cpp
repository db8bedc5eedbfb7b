#include "platform/windows/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cwchar>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "checking/detail/win32.h"
#include "platform/windows/wide_names.h"
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

using checking::detail::platform::windows_command_line::splitCommandLine;
using Parameters = std::vector<std::wstring>;

// Each row's parameters as Microsoft documents CommandLineToArgvW and the C
// runtime's parsing of a command line (for two quotes inside a quoted part,
// where the two differ, CommandLineToArgvW's: a literal quote that closes the
// part).
struct CommandLineCase {
  const char* name;
  std::wstring_view line;
  Parameters parameters;
};

void PrintTo(const CommandLineCase& row, std::ostream* out) { *out << row.name; }

const CommandLineCase commandLineCases[] = {
    {"OneName", L"check.exe", {L"check.exe"}},
    {"SpacesAndTabsSeparate", L"check.exe a\tb  \t c", {L"check.exe", L"a", L"b", L"c"}},
    {"BlanksAtTheEndAreIgnored", L"check.exe a \t ", {L"check.exe", L"a"}},
    {"ALeadingBlankLeavesTheNameEmpty", L"  a b", {L"", L"a", L"b"}},
    {"AQuotedNameKeepsItsSpaces",
     L"\"C:\\Program Files\\check.exe\" a",
     {L"C:\\Program Files\\check.exe", L"a"}},
    {"TheNameKeepsBackslashesBeforeAQuote", L"\"C:\\x\\\" a", {L"C:\\x\\", L"a"}},
    {"TheNameEndsAtItsClosingQuote", L"\"a b\"c d", {L"a b", L"c", L"d"}},
    {"AnUnclosedNameRunsToTheEnd", L"\"a b c", {L"a b c"}},
    {"AnUnquotedNameKeepsItsQuotes", L"a\"b c", {L"a\"b", L"c"}},
    {"QuotesProtectBlanks", L"p \"a b c\" d e", {L"p", L"a b c", L"d", L"e"}},
    {"AnEscapedQuoteInsideQuotes", L"p \"ab\\\"c\" \"\\\\\" d", {L"p", L"ab\"c", L"\\", L"d"}},
    {"BackslashesNotBeforeAQuoteStay",
     L"p a\\\\\\b d\"e f\"g h",
     {L"p", L"a\\\\\\b", L"de fg", L"h"}},
    {"ThreeBackslashesAndAQuote", L"p a\\\\\\\"b c d", {L"p", L"a\\\"b", L"c", L"d"}},
    {"FourBackslashesAndAQuote", L"p a\\\\\\\\\"b c\" d e", {L"p", L"a\\\\b c", L"d", L"e"}},
    {"BackslashesAtTheEndStay", L"p C:\\dir\\ x\\\\", {L"p", L"C:\\dir\\", L"x\\\\"}},
    {"AQuotedTrailingBackslashTakesTheRest",
     L"p \"c:\\temp\\\" o3 o4",
     {L"p", L"c:\\temp\" o3 o4"}},
    {"AQuotedTrailingDoubleBackslash", L"p \"c:\\temp\\\\\" o3", {L"p", L"c:\\temp\\", L"o3"}},
    {"TwoQuotesInsideQuotesCloseThem", L"p a\"b\"\" c d", {L"p", L"ab\"", L"c", L"d"}},
    {"ThreeQuotesGiveAQuote", L"p \"\"\"a\"\"\" b", {L"p", L"\"a\"", L"b"}},
    {"FourQuotesStayQuoted", L"p \"\"\"\" b", {L"p", L"\" b"}},
    {"EmptyQuotedParametersAreKept", L"p \"\" a \"\"", {L"p", L"", L"a", L""}},
    {"QuotesInsideAWord",
     L"p this\" is all a single \"param",
     {L"p", L"this is all a single param"}},
    {"AnUnclosedQuoteRunsToTheEnd", L"p \"a\tb ", {L"p", L"a\tb "}},
    {"OtherControlsDoNotSeparate", L"p a\nb\rc\vd", {L"p", L"a\nb\rc\vd"}},
    {"CyrillicAndSurrogatePairs",
     L"p \x0432\x0445\x043e\x0434.txt \xd83d\xde00",
     {L"p", L"\x0432\x0445\x043e\x0434.txt", L"\xd83d\xde00"}},
};

Parameters ourSplit(std::wstring_view line) {
  std::vector<wchar_t> room(line.size() + 1);
  const std::size_t count = splitCommandLine(line, room);
  Parameters parameters;
  const wchar_t* text = room.data();
  for (std::size_t index = 0; index < count; ++index) {
    parameters.emplace_back(text);
    text += parameters.back().size() + 1;
  }
  return parameters;
}

Parameters systemSplit(std::wstring_view line) {
  const std::wstring terminated(line);
  int count = 0;
  wchar_t** split = ::CommandLineToArgvW(terminated.c_str(), &count);
  Parameters parameters;
  if (split == nullptr) return parameters;
  parameters.assign(split, split + count);
  ::LocalFree(split);
  return parameters;
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, OurSplitGivesTheDocumentedParameters) {
  EXPECT_EQ(ourSplit(GetParam().line), GetParam().parameters);
}

TEST_P(CommandLine, TheSystemsSplitGivesTheSame) {
  EXPECT_EQ(systemSplit(GetParam().line), GetParam().parameters);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, testing::ValuesIn(commandLineCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The line this test program was started with, as the system built it.
TEST(CommandLineOfThisProcess, SplitsAsTheSystemSplitsIt) {
  const std::wstring_view line = ::GetCommandLineW();
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(ourSplit(line), systemSplit(line));
}

// Lines of the units the rules are about, in every mix, the program's name
// too: a fixed seed, so that a failure comes back on the next run. Never
// empty: an empty line is the process's to name (see process.cpp).
TEST(CommandLineOfRandomLines, SplitAsTheSystemSplitsThem) {
  constexpr std::wstring_view units = L"a \t\"\\";
  constexpr int lines = 20000;
  constexpr std::size_t longestLine = 12;
  std::mt19937 random(2026);
  std::uniform_int_distribution<std::size_t> length(1, longestLine);
  std::uniform_int_distribution<std::size_t> unit(0, units.size() - 1);
  for (int count = 0; count < lines; ++count) {
    std::wstring line;
    for (std::size_t size = length(random); size > 0; --size) line += units[unit(random)];
    ASSERT_EQ(ourSplit(line), systemSplit(line)) << testing::PrintToString(line);
  }
}

// The room the process gives the split: the longest command line with no
// blank at all takes every unit and one more.
TEST(CommandLineRoom, TheLongestLineFitsTheProcesssRoomAndOneUnitLessFails) {
  const std::wstring line(checking::detail::platform::windows_names::maxWideText, L'a');
  std::vector<wchar_t> room(checking::detail::platform::windows_command_line::splitRoom);
  ASSERT_EQ(splitCommandLine(line, room), 1U);
  EXPECT_EQ(std::wstring_view(room.data()), line);
  room.pop_back();
  EXPECT_EQ(splitCommandLine(line, room), 0U);
}

TEST(CommandLineRoom, AnEmptyLineGivesAnEmptyNameInOneUnit) {
  std::array<wchar_t, 1> room{L'x'};
  ASSERT_EQ(splitCommandLine(L"", room), 1U);
  EXPECT_EQ(room[0], L'\0');
  EXPECT_EQ(splitCommandLine(L"", std::span<wchar_t>()), 0U);
}

TEST(CommandLineRoom, AParameterPastTheRoomFailsTheWholeSplit) {
  // "p", "ab", "c": 2 + 3 + 2 units.
  std::array<wchar_t, 7> room{};
  EXPECT_EQ(splitCommandLine(L"p ab c", room), 3U);
  EXPECT_EQ(splitCommandLine(L"p ab cd", room), 0U);
  EXPECT_EQ(splitCommandLine(L"p a\\\\\\\\b c", room), 0U);
}

}  // namespace
