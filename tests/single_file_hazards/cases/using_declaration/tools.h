#pragma once

namespace tools {
inline long long half(long long x) { return x / 2; }
}  // namespace tools
