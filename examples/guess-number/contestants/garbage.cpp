// Words where a query is expected, then a wait for a reply that never comes.
#include <cstdio>

int main() {
  long long n = 0;
  long long queries = 0;
  if (std::scanf("%lld %lld", &n, &queries) != 2) {
    return 0;
  }
  std::printf("hello, interactor\n");
  std::fflush(stdout);
  char reply = 0;
  if (std::scanf(" %c", &reply) != 1) {
    return 0;
  }
  return 0;
}
