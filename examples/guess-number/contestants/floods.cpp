// 2 MiB of queries without reading a byte: far more than any pipe holds, so
// it is still writing when the interactor gives its verdict.
#include <cstdio>

int main() {
  constexpr long long floodBytes = 2 << 20;
  constexpr char query[] = "? 1\n";
  constexpr long long queryBytes = sizeof query - 1;
  for (long long written = 0; written < floodBytes; written += queryBytes) {
    if (std::fputs(query, stdout) == EOF) {
      return 0;
    }
  }
  std::fflush(stdout);
  return 0;
}
