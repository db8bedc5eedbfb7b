#include "../../judge.h"

// Named like the system's read().
int read = 4;

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return n + read; });
}
