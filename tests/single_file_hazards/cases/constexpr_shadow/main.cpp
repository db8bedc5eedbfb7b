#include "../../judge.h"

constexpr long long limit = 5;

namespace tools {
// Shadows the global one here.
constexpr long long limit = 7;
long long capped(long long n) { return n < limit ? n : limit; }
}  // namespace tools

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return tools::capped(n) + limit; });
}
