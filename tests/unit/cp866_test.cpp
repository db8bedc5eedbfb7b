#include "checking/cp866.h"

#include <gtest/gtest.h>

#include <string>

#include "checking/bounded_text.h"
#include "checking/utf8.h"
#include "text/system_text.h"

namespace {

using checking::detail::text::systemTextToCp866;

std::string converted(const std::string& systemText) {
  char out[300];
  return std::string(out, systemTextToCp866(systemText, out, sizeof out));
}

TEST(Cp866Test, LiteralsAreStoredAsCp866Bytes) {
  constexpr auto text = checking::cp866("АЯапряЁё№ ok");
  EXPECT_EQ(std::string_view(text), "\x80\x9f\xa0\xaf\xe0\xef\xf0\xf1\xfc ok");
  EXPECT_EQ(std::string_view(checking::cp866("\u00a0\u2591\u2580")), "\xff\xb0\xdf");
}

struct NameCase {
  const char* systemText;
  const char* cp866Text;
};

class SystemNames : public testing::TestWithParam<NameCase> {};

TEST_P(SystemNames, ConvertUtf8AndKeepOtherBytes) {
  EXPECT_EQ(converted(GetParam().systemText), GetParam().cp866Text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SystemNames,
    testing::Values(NameCase{"plain/path.txt", "plain/path.txt"},
                    NameCase{"тест.txt", "\xe2\xa5\xe1\xe2.txt"},
                    NameCase{"a\u263ab\u4e2d", "a?b?"},                // characters CP866 lacks
                    NameCase{"\xe2\xa5\xe1\xe2", "\xe2\xa5\xe1\xe2"},  // CP866 already
                    NameCase{"\xc0\xaf", "\xc0\xaf"},                  // overlong slash
                    NameCase{"\xed\xa0\x80", "\xed\xa0\x80"},          // surrogate
                    NameCase{"\xf4\x90\x80\x80", "\xf4\x90\x80\x80"},  // past U+10FFFF
                    NameCase{"ok\xd0", "ok\xd0"}));                    // cut sequence

class Utf8Texts : public testing::TestWithParam<NameCase> {};

TEST_P(Utf8Texts, ConvertToCp866WithQuestionMarksForTheRest) {
  EXPECT_EQ(checking::utf8(GetParam().systemText).view(), GetParam().cp866Text);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Texts,
                         testing::Values(NameCase{"", ""}, NameCase{"ok 1", "ok 1"},
                                         NameCase{"Ответ: ёЁ", "\x8e\xe2\xa2\xa5\xe2: \xf1\xf0"},
                                         NameCase{"a\u263ab\u4e2d\U0001F600",
                                                  "a?b??"},  // characters CP866 lacks
                                         NameCase{"\xe2\xa5\xe1\xe2", "????"},  // CP866, not UTF-8
                                         NameCase{"\xc0\xaf.", "??."},          // overlong slash
                                         NameCase{"\xed\xa0\x80", "???"},       // surrogate
                                         NameCase{"ok\xd0", "ok?"}));           // cut sequence

TEST(Cp866Test, Utf8TextIsBoundedByCharactersNotBytes) {
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  EXPECT_EQ(checking::utf8(cyrillic).view(), std::string(255, '\xa6'));
}

TEST(Cp866Test, ConvertedNameIsBoundedByCharactersNotBytes) {
  const std::string name(200, '\xd0');  // not UTF-8 on its own
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  checking::BoundedText text;
  text.appendSystemName(cyrillic.c_str());
  EXPECT_EQ(text.view(), std::string(255, '\xa6'));
}

TEST(BoundedTextTest, AppendKeepsTheFirst255Characters) {
  checking::BoundedText text(std::string(250, 'a'));
  text.append("bcdefgh").append('i');
  EXPECT_EQ(text.view(), std::string(250, 'a') + "bcdef");
  EXPECT_TRUE(text.full());
}

TEST(BoundedTextTest, DecimalsCarryTheirSign) {
  checking::BoundedText text;
  text.appendDecimal(-2147483648LL).append(' ').appendDecimal(0).append(' ').appendDecimal(32767);
  EXPECT_EQ(text.view(), "-2147483648 0 32767");
}

}  // namespace
