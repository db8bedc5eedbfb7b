// The directives contest code is full of, before the library's own
// operating-system files in the one file.
#include <checking/checking.h>

#include <algorithm>

using namespace std;
using namespace checking;

int main(int argc, char** argv) {
  startup(argc, argv);
  const long long n = readInt32(inputStream);
  const long long given = readInt32(outputStream);
  if (given != max(n, 7LL)) finishCheck(verdictWrongAnswer, "not the larger of n and 7");
  finishCheck(verdictOk, "");
}
