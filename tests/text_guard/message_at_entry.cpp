// A message handed to one of the library's entry points (AT_FINISH_CHECK,
// AT_STREAM_ERROR, AT_BOUNDED_TEXT, AT_APPEND, AT_READ_ONE_OF, AT_REQUIRE),
// compiled by the text guard's tests and never run. With NON_ASCII_LITERAL it is a plain literal
// holding Cyrillic, with CHAR_POINTER a const char* and with CHAR_BUFFER an
// snprintf buffer, none of which may compile; without, it is each text that
// must.
#include <checking/checking.h>

#include <cstdio>
#include <string_view>

#if defined(AT_FINISH_CHECK)
#define AT_THE_ENTRY(text) checking::finishCheck(checking::verdictWrongAnswer, text)
#elif defined(AT_STREAM_ERROR)
#define AT_THE_ENTRY(text) checking::outputStream.streamError(checking::verdictWrongFormat, text)
#elif defined(AT_BOUNDED_TEXT)
#define AT_THE_ENTRY(text) static_cast<void>(checking::BoundedText(text))
#elif defined(AT_APPEND)
#define AT_THE_ENTRY(text) static_cast<void>(checking::BoundedText().append(text))
#elif defined(AT_READ_ONE_OF)
#define AT_THE_ENTRY(text) \
  static_cast<void>(       \
      checking::readOneOf(checking::outputStream, {"YES", text}, checking::caseSensitive))
#elif defined(AT_REQUIRE)
#define AT_THE_ENTRY(text) checking::require(form == 0, text)
#else
#error "no entry point chosen"
#endif

namespace {

[[maybe_unused]] constexpr auto cp866Message = checking::cp866("Неверно");

}  // namespace

void atTheEntry(int form, const checking::BoundedText& token) {
  switch (form) {
#if defined(NON_ASCII_LITERAL)
    case 0:
      AT_THE_ENTRY("Неверно");
      break;
#elif defined(CHAR_POINTER)
    case 0: {
      const char* const text = "wrong";
      AT_THE_ENTRY(text);
      break;
    }
#elif defined(CHAR_BUFFER)
    case 0: {
      char text[16];
      std::snprintf(text, sizeof text, "%d", form);
      AT_THE_ENTRY(text);
      break;
    }
#else
    case 0:
      AT_THE_ENTRY("wrong");
      break;
    case 1:
      AT_THE_ENTRY(cp866Message);
      break;
    case 2:
      AT_THE_ENTRY(token.view());
      break;
    case 4:
      AT_THE_ENTRY(token);
      break;
    case 5:
      AT_THE_ENTRY(checking::utf8(token.view()));
      break;
#if defined(AT_FINISH_CHECK)
    case 3:
      checking::finishCheck(checking::verdictOk);
#endif
#endif
  }
}
