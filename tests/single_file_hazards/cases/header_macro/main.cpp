#include "../../judge.h"

long long helperValue(long long n);

#ifndef FACTOR
#define FACTOR 2
#endif

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return helperValue(n) + FACTOR; });
}
