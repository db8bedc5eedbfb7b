#include "platform/windows/console_text.h"

#include <gtest/gtest.h>

#include <string>

#include "checking/detail/win32.h"
#include "tests/support/cp866_text.h"

namespace {

using checking::detail::platform::windows_console::consoleTextOf;
using checking::detail::platform::windows_console::withForeground;

struct PaletteCase {
  int paletteIndex;
  WORD foreground;
};

class PaletteColour : public testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteColour, BecomesTheConsolesForegroundAndKeepsTheBackground) {
  const WORD others = BACKGROUND_BLUE | BACKGROUND_INTENSITY | COMMON_LVB_UNDERSCORE;
  const WORD current = others | FOREGROUND_RED | FOREGROUND_BLUE;
  EXPECT_EQ(withForeground(current, static_cast<std::uint8_t>(GetParam().paletteIndex)),
            others | GetParam().foreground);
}

INSTANTIATE_TEST_SUITE_P(
    ReportColours, PaletteColour,
    testing::Values(PaletteCase{0, 0},
                    PaletteCase{7, FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE},
                    PaletteCase{10, FOREGROUND_GREEN | FOREGROUND_INTENSITY},
                    PaletteCase{11, FOREGROUND_GREEN | FOREGROUND_BLUE | FOREGROUND_INTENSITY},
                    PaletteCase{12, FOREGROUND_RED | FOREGROUND_INTENSITY},
                    PaletteCase{14, FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY},
                    PaletteCase{15, FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE |
                                        FOREGROUND_INTENSITY}));

std::wstring consoleText(const std::string& cp866Text) {
  std::wstring out(cp866Text.size(), L'\0');
  out.resize(consoleTextOf(cp866Text, out.data()));
  return out;
}

TEST(ConsoleText, Cp866BecomesUtf16WhateverTheConsolesCodePage) {
  EXPECT_EQ(consoleText(testing_support::cp866("ОШИБКА Неверный ответ")), L"ОШИБКА Неверный ответ");
  EXPECT_EQ(consoleText("\xb0\xc5\xdf\xf0\xfc\xff"), L"░┼▀Ё№\u00a0");
}

TEST(ConsoleText, ControlBytesLineEndsIncludedBecomeGlyphs) {
  const std::string controls("\x00\x07\x08\x1a\x1b\x7f\r\n", 8);
  EXPECT_EQ(consoleText(controls), L" •◘→←⌂♪◙");
}

}  // namespace
