namespace helper {
namespace {
long long twice(long long x) { return 2 * x + 1; }
}  // namespace

long long value(long long n) { return twice(n); }
}  // namespace helper
