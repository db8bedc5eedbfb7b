#include "checking/words.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checking/bounded_text.h"
#include "checking/check_stream.h"
#include "checking/numbers.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::BoundedText;
using checking::CheckStream;
using checking::LetterCase;
using checking::StreamRole;
using testing_support::consoleReport;
using testing_support::cp866;
using testing_support::failureReport;
using testing_support::runUntilEnd;

struct Comparison {
  std::string text;
  std::string other;
  bool equal;
  bool equalIgnoringCase;
};

class TextComparisons : public testing::TestWithParam<Comparison> {};

TEST_P(TextComparisons, ByteForByteAndIgnoringAsciiCase) {
  const Comparison& c = GetParam();
  const BoundedText text(c.text);
  EXPECT_EQ(text == std::string_view(c.other), c.equal);
  EXPECT_EQ(std::string_view(c.other) == text, c.equal);
  EXPECT_EQ(text == BoundedText(c.other), c.equal);
  EXPECT_EQ(text.equalsIgnoringAsciiCase(c.other), c.equalIgnoringCase);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextComparisons,
    testing::Values(Comparison{"YES", "YES", true, true}, Comparison{"YES", "yes", false, true},
                    Comparison{"yEs", "YeS", false, true}, Comparison{"YES", "YE", false, false},
                    Comparison{"YE", "YES", false, false}, Comparison{"", "", true, true},
                    Comparison{"", "A", false, false}, Comparison{"A1", "a1", false, true},
                    // The letters' neighbours in ASCII are no letters: @ is not `, [ is not {.
                    Comparison{"@[", "`{", false, false},
                    // CP866 Cyrillic letters of either case stay apart.
                    Comparison{cp866("ДА"), cp866("да"), false, false},
                    Comparison{cp866("ДА"), cp866("ДА"), true, true},
                    Comparison{std::string("a\0", 2), std::string("A\0", 2), false, true}));

TEST(TextComparisons, AgainstALiteralCompiles) {
  const BoundedText token("YES");
  EXPECT_TRUE(token == "YES");
  EXPECT_FALSE(token == "NO");
}

class WordsTest : public testing_support::StandinStreamTest {};

struct GoodWord {
  std::string content;
  LetterCase letterCase;
  std::size_t index;
};

class GoodWords : public WordsTest, public testing::WithParamInterface<GoodWord> {};

TEST_P(GoodWords, GiveTheFirstWordTheyEqual) {
  openWith(GetParam().content, checking::roleOutput);
  EXPECT_EQ(checking::readOneOf(stream, {"YES", "NO", "yes"}, GetParam().letterCase),
            GetParam().index)
      << GetParam().content;
  EXPECT_EQ(checking::readInt32(stream), 7);
}

INSTANTIATE_TEST_SUITE_P(Rows, GoodWords,
                         testing::Values(GoodWord{"YES 7", checking::caseSensitive, 0},
                                         GoodWord{" \r\nNO\t7", checking::caseSensitive, 1},
                                         GoodWord{"yes 7", checking::caseSensitive, 2},
                                         GoodWord{"yes 7", checking::caseInsensitive, 0},
                                         GoodWord{"No 7", checking::caseInsensitive, 1},
                                         GoodWord{"nO 7", checking::caseInsensitive, 1}));

TEST_F(WordsTest, WordsMayComeFromAnArray) {
  static constexpr std::array<checking::TextArgument, 3> answers = {"FIRST", "SECOND", "NONE"};
  openWith("none", checking::roleAnswer);
  EXPECT_EQ(checking::readOneOf(stream, answers, checking::caseInsensitive), 2u);
  EXPECT_TRUE(stream.atEnd());
}

struct BadWord {
  StreamRole role;
  std::string content;
  LetterCase letterCase;
  std::string message;  // CP866, before any file name
};

class BadWords : public WordsTest, public testing::WithParamInterface<BadWord> {};

TEST_P(BadWords, AreChargedByRole) {
  const BadWord& c = GetParam();
  const auto end = runUntilEnd([&] {
    openWith(c.content, c.role, "answer.txt");
    static_cast<void>(checking::readOneOf(stream, {"YES", "NO"}, c.letterCase));
  });
  if (c.role == checking::roleOutput) {
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода", c.message));
  } else {
    EXPECT_EQ(end.status, 5);
    EXPECT_EQ(end.console, failureReport(c.message + " (answer.txt)"));
  }
}

std::string notAWord(const std::string& token) {
  return (cp866("Вместо") + " \"" + token + "\" " + cp866("ожидалось YES или NO")).substr(0, 255);
}

const std::string endMessage = cp866("Неожиданный конец файла, ожидалось YES или NO");

INSTANTIATE_TEST_SUITE_P(
    Rows, BadWords,
    testing::Values(BadWord{checking::roleOutput, "yes", checking::caseSensitive, notAWord("yes")},
                    BadWord{checking::roleAnswer, "yes", checking::caseSensitive, notAWord("yes")},
                    BadWord{checking::roleInput, "YESS", checking::caseInsensitive,
                            notAWord("YESS")},
                    BadWord{checking::roleOutput, "YE", checking::caseInsensitive, notAWord("YE")},
                    BadWord{checking::roleOutput, "1", checking::caseSensitive, notAWord("1")},
                    BadWord{checking::roleOutput, " \n ", checking::caseSensitive, endMessage},
                    BadWord{checking::roleAnswer, "", checking::caseInsensitive, endMessage},
                    BadWord{checking::roleOutput, std::string(256, 'Y'), checking::caseSensitive,
                            cp866("Слишком длинная строка во входном файле")},
                    BadWord{checking::roleOutput, std::string(250, 'Y'), checking::caseSensitive,
                            notAWord(std::string(250, 'Y'))}));

TEST_F(WordsTest, EveryWordIsNamedInTheMessageInItsOrder) {
  const auto end = runUntilEnd([&] {
    openWith("maybe", checking::roleOutput);
    static_cast<void>(checking::readOneOf(stream, {"A", "B", cp866("В")}, checking::caseSensitive));
  });
  EXPECT_EQ(end.console, consoleReport(12, "PE Неверный формат вывода",
                                       cp866("Вместо \"maybe\" ожидалось A или B или В")));
}

}  // namespace
