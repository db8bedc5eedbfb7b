#include "../../judge.h"

#include <algorithm>

// Contest code's habit: every int a long long. Built alone it ends with this
// file; in one file it must not reach the library's files that follow.
#define int long long
#define TIMES(a, b) ((a) * (b))

signed main(signed argc, char** argv) {
  judge(argc, argv, [](int n) { return std::max<int>(TIMES(n, 1000000), 7); });
}
