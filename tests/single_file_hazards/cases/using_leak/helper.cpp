namespace tools {
long long half(long long x) { return x / 2; }
}  // namespace tools

using namespace tools;

long long helperValue(long long n) { return half(n); }
