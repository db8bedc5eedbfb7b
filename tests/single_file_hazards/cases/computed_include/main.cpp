#include <checking/checking.h>
#define JUDGE "../../judge.h"
#include JUDGE

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return n; });
}
