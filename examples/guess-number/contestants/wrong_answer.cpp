// Finds the number by a binary search, then names its neighbour.
#include <cstdio>

int main() {
  long long n = 0;
  long long queries = 0;
  if (std::scanf("%lld %lld", &n, &queries) != 2) {
    return 0;
  }
  long long low = 1;
  long long high = n;
  while (low <= high) {
    const long long middle = low + (high - low) / 2;
    std::printf("? %lld\n", middle);
    std::fflush(stdout);
    char reply = 0;
    if (std::scanf(" %c", &reply) != 1) {
      return 0;
    }
    if (reply == '=') {
      std::printf("! %lld\n", middle == n ? middle - 1 : middle + 1);
      std::fflush(stdout);
      return 0;
    }
    if (reply == '<') {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return 0;
}
