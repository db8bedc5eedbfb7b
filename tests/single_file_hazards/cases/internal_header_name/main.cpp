#include "../../judge.h"

using namespace checking;

// A name the library declares in an internal header, under checking::detail:
// the directive puts only the checker's own in reach of the call.
namespace {
long long findNonBlank(long long n) { return n + 1; }
}  // namespace

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return findNonBlank(n); });
}
