#include "../../judge.h"

long long helperValue(long long n);

#ifndef BASE
#define BASE 3
#endif

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return helperValue(n) * BASE; });
}
