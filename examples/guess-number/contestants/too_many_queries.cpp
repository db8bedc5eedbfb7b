// Asks for every number in turn: past the limit when the hidden number is
// larger than it.
#include <cstdio>

int main() {
  long long n = 0;
  long long queries = 0;
  if (std::scanf("%lld %lld", &n, &queries) != 2) {
    return 0;
  }
  for (long long guess = 1; guess <= n; ++guess) {
    std::printf("? %lld\n", guess);
    std::fflush(stdout);
    char reply = 0;
    if (std::scanf(" %c", &reply) != 1) {
      return 0;
    }
    if (reply == '=') {
      std::printf("! %lld\n", guess);
      std::fflush(stdout);
      return 0;
    }
  }
  return 0;
}
