#include "../../judge.h"

namespace geo {
struct Point {
  long long x;
};
// Found by argument-dependent lookup from the call below.
static long long norm(Point p) { return 2 * p.x + 1; }
}  // namespace geo

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return norm(geo::Point{n}); });
}
