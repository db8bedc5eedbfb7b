#include "../../judge.h"

using namespace checking;

// A name the library declares in an internal header, in namespace checking:
// in one file the directive would put both in reach of the call.
namespace {
long long findNonBlank(long long n) { return n + 1; }
}  // namespace

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return findNonBlank(n); });
}
