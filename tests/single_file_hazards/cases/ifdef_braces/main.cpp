#include "../../judge.h"

// Braces that balance only within one branch.
#ifdef CHECKING_NOT_DEFINED
namespace first {
#else
namespace second {
#endif
long long tripled(long long n) { return 3 * n; }
}

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return second::tripled(n); });
}
