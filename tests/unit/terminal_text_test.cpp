#include "text/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using checking::detail::text::renderForTerminal;
using checking::detail::text::TerminalCharset;
using checking::detail::text::terminalCharsetOf;

std::string rendered(const std::string& cp866Text, TerminalCharset charset) {
  std::string out(cp866Text.size() * checking::detail::text::terminalBytesPerChar, '\0');
  out.resize(renderForTerminal(cp866Text, charset, out.data()));
  return out;
}

TEST(TerminalTextTest, Cp866BecomesUtf8) {
  EXPECT_EQ(rendered("\x8e\xe8\xa8\xa1\xaa\xa0 ok", TerminalCharset::utf8), "Ошибка ok");
  EXPECT_EQ(rendered("\xb0\xc5\xdf\xf0\xfc\xff", TerminalCharset::utf8), "░┼▀Ё№\u00a0");
}

TEST(TerminalTextTest, ControlBytesLineEndsIncludedBecomeGlyphs) {
  const std::string controls("\x00\x01\x07\x08\x09\x0b\x0c\x1a\x1b\x1f\x7f\r\n", 13);
  EXPECT_EQ(rendered(controls, TerminalCharset::utf8), " ☺•◘○♂♀→←▼⌂♪◙");
}

TEST(TerminalTextTest, EveryByteBelow32IsRenderedWithoutControls) {
  for (int byte = 0; byte < 32; ++byte) {
    const std::string out =
        rendered(std::string(1, static_cast<char>(byte)), TerminalCharset::utf8);
    for (const char c : out) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << byte;
  }
}

TEST(TerminalTextTest, Cp866TerminalGetsBytesRawAndControlsAsQuestionMarks) {
  EXPECT_EQ(rendered("\x8e\xe8\x1b[31m\x07\x7f\r\n", TerminalCharset::cp866), "\x8e\xe8?[31m????");
}

struct LocaleCase {
  const char* lcAll;
  const char* lcCtype;
  const char* lang;
  TerminalCharset expected;
};

class TerminalCharsets : public testing::TestWithParam<LocaleCase> {};

TEST_P(TerminalCharsets, FollowTheFirstSetLocaleVariable) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(terminalCharsetOf(c.lcAll, c.lcCtype, c.lang), c.expected);
}

constexpr auto cp866 = TerminalCharset::cp866;
constexpr auto utf8 = TerminalCharset::utf8;

INSTANTIATE_TEST_SUITE_P(Locales, TerminalCharsets,
                         testing::Values(LocaleCase{nullptr, nullptr, "ru_RU.CP866", cp866},
                                         LocaleCase{nullptr, nullptr, "ru_RU.ibm-866@euro", cp866},
                                         LocaleCase{"", "ru_RU.IBM866", "en_US.UTF-8", cp866},
                                         LocaleCase{"C", nullptr, "ru_RU.CP866", utf8},
                                         LocaleCase{nullptr, nullptr, "ru_RU.UTF-8", utf8},
                                         LocaleCase{nullptr, nullptr, "ru_RU.CP8660", utf8},
                                         LocaleCase{nullptr, nullptr, nullptr, utf8}));

}  // namespace
