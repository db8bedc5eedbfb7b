// readOneOf with the words a setter lists, compiled by the no_words test and
// never run. With NO_WORDS the list is empty, which must not compile: every
// token would be charged to the contestant.
#include <checking/checking.h>

#include <array>
#include <cstddef>

std::size_t readListedWord(int form) {
#if defined(NO_WORDS)
  static_cast<void>(form);
  return checking::readOneOf(checking::outputStream, {}, checking::caseSensitive);
#else
  static constexpr std::array<checking::TextArgument, 1> answers = {"YES"};
  if (form == 0)
    return checking::readOneOf(checking::outputStream, {"YES"}, checking::caseSensitive);
  return checking::readOneOf(checking::outputStream, answers, checking::caseSensitive);
#endif
}
