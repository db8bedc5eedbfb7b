#pragma once  // once is enough

inline long long scaled(long long n) { return 3 * n + 1; }
