#include "../../judge.h"

long long helperValue(long long n);

// Everyone's doubling; built alone, the call below can only take this one.
int twice(int x) { return 2 * x; }

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return twice(n) + helperValue(n); });
}
