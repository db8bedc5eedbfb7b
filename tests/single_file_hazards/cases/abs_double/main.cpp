#include "../../judge.h"

using namespace std;

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return static_cast<long long>(abs(-(n + 0.5)) * 2); });
}
