#include "../../judge.h"

// Top-level names the library declares, or once did, as a setter might name
// things of its own.
namespace platform {
long long twice(long long n) { return 2 * n; }
}  // namespace platform
namespace checking_text {
long long one() { return 1; }
}  // namespace checking_text
long long detail = 2;
long long text(long long n) { return n + 3; }
long long report = 4;

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return platform::twice(n) + checking_text::one() + detail + text(n) + report; });
}
