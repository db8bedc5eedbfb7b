long long helperValue(long long n) { return n + 1; }
