#include "../../judge.h"
#include "tools.h"

using tools::half;

long long half(double x) { return static_cast<long long>(x / 2) + 10; }

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return half(n) + half(n * 1.0); });
}
