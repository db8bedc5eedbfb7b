#include <array>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "checking/command_line.h"
#include "checking/finish_check.h"
#include "checking/generator.h"
#include "checking/generator/generator_protocol.h"
#include "checking/kind.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/verdict.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::generator {

constexpr auto testNotWrittenMessage = phrase("Ошибка записи теста", "The test cannot be written");
constexpr auto expectedNotWrittenMessage =
    phrase("Ошибка записи ожидаемого вывода", "The expected output cannot be written");
constexpr auto expectedRefusedMessage =
    phrase("Протокол не принимает ожидаемый вывод", "The protocol takes no expected output");
constexpr std::string_view versionArgument = "--version";
constexpr std::string_view versionLine =
    "checking-random-1: xoshiro256** seeded by SplitMix64 from FNV-1a 64 of the arguments\n";
static_assert(versionLine.starts_with(checking::generator::randomName));
// The most arguments the seed is made of; more fail the generator.
constexpr int mostArguments = 256;
constexpr auto tooManyArgumentsMessage =
    phrase("Больше 256 параметров генератора", "More than 256 generator arguments");

void drainTest(std::string_view bytes) {
  if (!platform::writeStandard(platform::StandardStream::output, bytes))
    finishCheck(verdictCheckFailed, testNotWrittenMessage);
}

void drainExpected(std::string_view bytes) {
  require(protocolTakesExpectedOutput(), expectedRefusedMessage);
  if (!platform::writeStandard(platform::StandardStream::error, bytes))
    finishCheck(verdictCheckFailed, expectedNotWrittenMessage);
}

// std::cout's buffer: every byte goes straight into the test writer's.
class TestStreamBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    checking::generator::test.writeText(std::string_view(&byte, 1));
    return c;
  }

  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    checking::generator::test.writeText(std::string_view(bytes, static_cast<std::size_t>(count)));
    return count;
  }
};

TestStreamBuffer testStreamBuffer;

void seedFromArguments() {
  const int count = parameterCount();
  require(count <= mostArguments, tooManyArgumentsMessage);
  std::array<std::string_view, mostArguments> arguments{};
  for (int i = 0; i < count; ++i) arguments[static_cast<std::size_t>(i)] = parameter(i + 1);
  checking::generator::rng.seed(checking::generator::argumentsHash(
      std::span(arguments.data(), static_cast<std::size_t>(count))));
}

}  // namespace detail::generator

generator::Random generator::rng;
TestWriter generator::test{detail::generator::drainTest};
TestWriter generator::expected{detail::generator::drainExpected};

void generator::startup(int argc, char** argv) {
  kind::beginProgram(argc, argv);
  static_cast<void>(protocol::readCommandLine());
  kind::claimStandardChannels({});
  std::cout.rdbuf(&detail::generator::testStreamBuffer);
  if (parameterCount() == 1 && parameter(1) == detail::generator::versionArgument) {
    test.writeText(detail::generator::versionLine);
    finish();
  }
  detail::generator::seedFromArguments();
}

bool generator::takesExpectedOutput() { return detail::generator::protocolTakesExpectedOutput(); }

void generator::finish() {
  test.flush();
  expected.flush();
  if (std::fflush(stdout) != 0)
    finishCheck(verdictCheckFailed, detail::generator::testNotWrittenMessage);
  // No output stream to be at its end, as a checker's accepted verdict asks.
  finishWithVerdict(verdictFor(done, {}));
}

}  // namespace checking
