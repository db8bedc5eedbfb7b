#include "../../judge.h"

long long helperValue(long long n);

namespace {
  int twice(int x) { return 2 * x; }
}

int main(int argc, char** argv) {
  // Built alone, the call takes this file's twice(int); in one file the
  // helper's twice(long long) would be the better match.
  judge(argc, argv, [](long long n) { return twice(n) + helperValue(n); });
}
