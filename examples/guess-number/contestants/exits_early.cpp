// One query, its reply read, then an exit with 0 and no answer.
#include <cstdio>

int main() {
  long long n = 0;
  long long queries = 0;
  if (std::scanf("%lld %lld", &n, &queries) != 2) {
    return 0;
  }
  std::printf("? %lld\n", n);
  std::fflush(stdout);
  char reply = 0;
  if (std::scanf(" %c", &reply) != 1) {
    return 0;
  }
  return 0;
}
