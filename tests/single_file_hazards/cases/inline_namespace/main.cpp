#include "../../judge.h"

namespace geo::inline v1 {
long long shifted(long long n) { return n + 4; }
}  // namespace geo::inline v1

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return geo::shifted(n) + geo::v1::shifted(0); });
}
