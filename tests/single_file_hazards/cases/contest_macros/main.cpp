#include "../../judge.h"

#include <algorithm>

// Contest code's habit: every int a long long, after the includes, where it
// reaches neither build's library.
#define int long long
#define TIMES(a, b) ((a) * (b))

signed main(signed argc, char** argv) {
  judge(argc, argv, [](int n) { return std::max<int>(TIMES(n, 1000000), 7); });
}
