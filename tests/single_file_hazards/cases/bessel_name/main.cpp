#include "../../judge.h"

// A name the C library's <math.h> declares too, for doubles.
double y1(int n) { return n * 2.0; }

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return static_cast<long long>(y1(n + 0.5) * 1000); });
}
