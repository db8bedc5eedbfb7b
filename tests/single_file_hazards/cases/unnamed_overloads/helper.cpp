namespace {
  // A comment's brace closes nothing: }
  constexpr char closing[] = "}  // namespace";
  constexpr char brace = '}';

  // The helper's own doubling, one more than twice.
  long long twice(long long x) { return 2 * x + 1 + (closing[0] == brace ? 0 : 1); }
}  // namespace

long long helperValue(long long n) { return twice(n); }
