#include "outer.h"

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return outerValue(n) + FACTOR; });
}
