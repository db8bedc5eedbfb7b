// A judge of the crater problem written apart from the checker, as plainly as
// the rules allow: a file is cut into its tokens byte by byte up to its first
// byte 26, a token is read digit by digit in 64-bit arithmetic, and the
// nesting test is exact integer arithmetic. The fuzz targets hold the checker
// to it: every value, verdict and comment must agree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// The blank-separated tokens of a file's content, up to its first byte 26.
std::vector<std::string> tokens(std::string_view content);

// A token as a message quotes it: each NUL byte shown as the mark \0.
std::string quoted(std::string_view token);

// The value of a whole token that is an integer.
std::optional<std::int32_t> integer(std::string_view token);

enum class Reading { token, int32, int16 };

// The message (CP866) that reading the token ends the check with, or nothing
// when it is read.
std::optional<std::string> problemOf(const std::string& token, Reading reading);

// The comment of a problem met in a file of the test or the jury: the
// message, then the file's name in parentheses, within 255 characters.
std::string blamingFile(const std::string& message, std::string_view name);

// The stand-in's console when a reader ends the check over the message: a
// wrong output format in the contestant's output, otherwise a failure of the
// check blaming the file.
std::string readerEnding(bool contestants, const std::string& message, std::string_view name);

struct Files {
  std::optional<std::string> input;  // nothing for a file that is not there
  std::optional<std::string> output;
  std::optional<std::string> answer;
};

struct Verdict {
  int code = 5;
  bool trailingData = false;  // the format error of more than blanks after the answer
  std::string comment;        // CP866
};

// The verdict on the files, named in.txt, out.txt and ans.txt.
Verdict judge(const Files& files);

}  // namespace reference
