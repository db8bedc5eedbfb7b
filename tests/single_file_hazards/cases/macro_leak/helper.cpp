#define BASE 10

long long helperValue(long long n) { return n + BASE; }
