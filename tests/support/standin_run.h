// Runs library code against the platform stand-in until the check ends.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "checking/check_stream.h"
#include "platform/standin/standin.h"

namespace testing_support {

struct CheckEnd {
  int status = -1;
  std::string console;  // the stand-in's transcript
};

template <typename Action>
CheckEnd runUntilEnd(Action&& action) {
  try {
    action();
  } catch (const standin::ProcessEnded& ended) {
    return {ended.status, standin::consoleTranscript()};
  }
  ADD_FAILURE() << "the check returned instead of ending";
  return {};
}

// The console transcript of a verdict with its comment, as finishCheck shows it.
std::string consoleReport(int colour, std::string_view descriptionUtf8,
                          std::string_view commentCp866);

// The same for a failure of the check: "ОШИБКА", the tone, the comment.
std::string failureReport(std::string_view commentCp866);

// Every test starts from a world with no files and streams that are closed.
class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// A stream of the test's own over a file of the stand-in's, for the readers.
class StandinStreamTest : public StandinTest {
 protected:
  void openWith(const std::string& bytes, checking::StreamRole role, const char* name = "f.txt") {
    standin::addFile(name, bytes);
    stream.open(name, role);
  }

  std::array<std::uint8_t, 1024> buffer{};
  checking::CheckStream stream{buffer};
};

}  // namespace testing_support
