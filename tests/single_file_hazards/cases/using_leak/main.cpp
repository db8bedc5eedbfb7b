#include "../../judge.h"

long long helperValue(long long n);

long long half(double x) { return static_cast<long long>(x / 2) + 10; }

int main(int argc, char** argv) {
  // Built alone, half(double) is the only one; with tools' names in sight,
  // half(long long) would win.
  judge(argc, argv, [](long long n) { return half(n) + helperValue(n); });
}
