// One query and its reply, then an abort: killed by a signal while the
// interactor waits for more.
#include <cstdio>
#include <cstdlib>

int main() {
  long long n = 0;
  long long queries = 0;
  if (std::scanf("%lld %lld", &n, &queries) != 2) {
    return 0;
  }
  std::printf("? 1\n");
  std::fflush(stdout);
  char reply = 0;
  if (std::scanf(" %c", &reply) != 1) {
    return 0;
  }
  std::abort();
}
