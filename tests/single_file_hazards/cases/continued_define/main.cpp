#include "../../judge.h"

// A macro over lines, one of them starting with what looks like a
// directive.
#define NAME_OF(x) \
  #x
#define SUM(a, b) \
  ((a) + \
   (b))

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return SUM(n, sizeof(NAME_OF(abc))); });
}
