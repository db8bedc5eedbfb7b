#include "../../judge.h"

#include <algorithm>
#include <utility>

// A file-local order on the standard pair, which the library's own sorting
// must not take up.
namespace {
bool operator<(const std::pair<long long, long long>& a, const std::pair<long long, long long>& b) {
  return a.second < b.second;
}
}  // namespace

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return (std::pair<long long, long long>{n, 1} < std::pair<long long, long long>{0, 2}) ? n + 1 : n; });
}
