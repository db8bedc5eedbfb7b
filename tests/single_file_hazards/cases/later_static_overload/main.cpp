#include "../../judge.h"
#include "half.h"

// Beside the external half(int), one of this file's own for doubles.
static double half(double x) { return x / 2 + 10; }

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return half(static_cast<int>(n)) + static_cast<long long>(half(n * 1.0)); });
}
