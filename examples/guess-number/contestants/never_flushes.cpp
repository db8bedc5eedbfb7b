// Writes its query into a full buffer that is never flushed, then waits for
// the reply: both sides wait until the contestant's time limit.
#include <cstdio>

int main() {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  long long n = 0;
  long long queries = 0;
  if (std::scanf("%lld %lld", &n, &queries) != 2) {
    return 0;
  }
  std::printf("? %lld\n", (n + 1) / 2);
  char reply = 0;
  if (std::scanf(" %c", &reply) != 1) {
    return 0;
  }
  std::printf("! %lld\n", (n + 1) / 2);
  return 0;
}
