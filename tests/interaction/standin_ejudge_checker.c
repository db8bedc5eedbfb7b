/* ejudge's checker for the stand-in interactor: its output file holds the
 * contestant's final answer, which must be the jury's. */
#include <stdio.h>

int main(int argc, char** argv) {
  enum { ok = 0, format = 4, wrong = 5, failure = 6 };
  long long named, jury;
  FILE* output;
  FILE* answer;
  if (argc != 4 || (output = fopen(argv[2], "r")) == NULL ||
      (answer = fopen(argv[3], "r")) == NULL || fscanf(answer, "%lld", &jury) != 1) {
    return failure;
  }
  if (fscanf(output, "%lld", &named) != 1) {
    return format;
  }
  return named == jury ? ok : wrong;
}
