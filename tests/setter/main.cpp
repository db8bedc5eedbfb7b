// A problem setter's checker that ends in one of the ways a first day's
// checker does, chosen by the environment variable SETTER_WAY_OUT: every one
// of them except "verdict" leaves the process without a verdict of the
// library, or misuses it. The output is expected to start with the number 1.
// A way "score=<x>" or "absolute-score=<x>" ends with that score instead.
//
// Built with NDEBUG, as a setter's release build is: the library's targets
// undo it, so that a failed assert aborts as in the one-file build.
#include <checking/checking.h>

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

constexpr auto wrongMessage = checking::cp866("Неверно");
constexpr auto requiredMessage = checking::cp866("Нарушено условие жюри");

// What an exception says, as UTF-8 and as CP866 bytes, which are no UTF-8.
constexpr std::string_view utf8What = "Ошибка";
constexpr std::string_view cp866What = "\x8E\xE8\xA8\xA1\xAA\xA0";
// Longer than any message: what is shown of it is bounded.
constexpr std::size_t longWhatLength = 1000;

void failAnAssert() { assert(false); }

constexpr std::string_view scoreWay = "score=";
constexpr std::string_view absoluteScoreWay = "absolute-score=";

double scoreAfter(std::string_view way, std::string_view prefix) {
  return std::strtod(std::string(way.substr(prefix.size())).c_str(), nullptr);
}

void leave(std::string_view way, int argc, char** argv) {
  if (way == "verdict") checking::finishCheck(checking::verdictOk);
  if (way.starts_with(scoreWay)) checking::finishWithScore(scoreAfter(way, scoreWay), "score");
  if (way.starts_with(absoluteScoreWay)) {
    checking::finishWithAbsoluteScore(scoreAfter(way, absoluteScoreWay), "score");
  }
  if (way == "exit") std::exit(0);
  if (way == "at") static_cast<void>(std::vector<int>(1).at(5));
  if (way == "throw42") throw 42;
  if (way == "utf8-what") throw std::runtime_error(std::string(utf8What));
  if (way == "cp866-what") throw std::runtime_error(std::string(cp866What));
  if (way == "long-what") throw std::runtime_error(std::string(longWhatLength, 'x'));
  if (way == "assert") failAnAssert();
  if (way == "terminate") std::terminate();
  if (way == "abort") std::abort();
#if !defined(_WIN32)
  // MinGW's C++ library has no quick_exit.
  if (way == "quick-exit") std::quick_exit(0);
  if (way == "_exit") ::_exit(0);
#endif
  if (way == "_Exit") std::_Exit(0);
  if (way == "second-startup") checking::startup(argc, argv);
  if (way == "code-out-of-range") checking::finishCheck(checking::verdictPartial + 250);
  if (way == "negative-tolerance") static_cast<void>(checking::realsClose(1.0, 1.0, -1e-9, 0.0));
  if (way == "nan-tolerance") {
    static_cast<void>(
        checking::realsClose(1.0, 1.0, 0.0, std::numeric_limits<double>::quiet_NaN()));
  }
  if (way == "require") checking::require(way.empty(), requiredMessage);
  // Any other way, "return" among them: the verdict forgotten.
}

}  // namespace

int main(int argc, char** argv) {
  const char* chosen = std::getenv("SETTER_WAY_OUT");
  const std::string_view way = chosen == nullptr ? "" : chosen;
  if (way == "read-before-startup") static_cast<void>(checking::readInt32(checking::outputStream));
  if (way == "verdict-before-startup") checking::finishCheck(checking::verdictOk);
  if (way == "return-before-startup") return 0;
  checking::startup(argc, argv);
  const std::int32_t x = checking::readInt32(checking::outputStream);
  if (x != 1) checking::finishCheck(checking::verdictWrongAnswer, wrongMessage);
  leave(way, argc, argv);
  return 0;
}
