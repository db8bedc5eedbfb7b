#include "../../judge.h"

long long helperValue(long long n);

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return helperValue(n); });
}
