// Include lines as people write them: spaced out, with comments after them,
// and commented out.
#include "values.h"  // the scaling
#  include   "offset.h" /* the offset, in a comment
                           that runs over two lines */
#include "../../judge.h"//no space before the comment
// #include "absent.h"

int main(int argc, char** argv) {
  judge(argc, argv, [](long long n) { return scaled(n) + offset(); });
}
