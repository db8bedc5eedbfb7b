#include "../../judge.h"

// A raw string's quotes and braces are not what they seem to a simple reader.
constexpr const char* note = R"(a "quoted" } brace)";

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return n + (note[0] == 'a' ? 1 : 0); });
}
