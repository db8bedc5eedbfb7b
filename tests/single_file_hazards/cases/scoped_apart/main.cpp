#include "../../judge.h"

namespace helper {
long long value(long long n);
}

namespace {
int twice(int x) { return 2 * x; }
}  // namespace

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return twice(static_cast<int>(n)) + helper::value(n); });
}
