namespace {
  // The helper's own doubling, one more than twice.
  long long twice(long long x) { return 2 * x + 1; }
}  // namespace

long long helperValue(long long n) { return twice(n); }
