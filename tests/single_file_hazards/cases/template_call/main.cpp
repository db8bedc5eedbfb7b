#include "../../judge.h"

template <int factor>
long long scaled(long long x) {
  return factor * x;
}

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return scaled<10>(n) > 50 ? scaled<2>(n) : n; });
}
