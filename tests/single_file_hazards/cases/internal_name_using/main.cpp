#include "../../judge.h"

using namespace checking;

namespace {
long long tooLongMessage(long long n) { return n + 100; }
}  // namespace

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return tooLongMessage(n); });
}
