#include "../../judge.h"

constexpr const char* note = R"(
#include "absent.h"
)";

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return n + (note[0] == 10 ? 1 : 0); });
}
