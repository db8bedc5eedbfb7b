static long long twice(long long x) { return 2 * x + 1; }

long long helperValue(long long n) { return twice(n); }
