// The reference of the bench's interactor row: the same interactor as
// echo_interactor.cpp in plain C, with stdio and fflush after each number
// sent. Exit 0 accepted, 1 a wrong reply, 2 no count in the input.
#include <stdio.h>

int main(int argc, char** argv) {
  long rounds = 0;
  FILE* input = argc > 1 ? fopen(argv[1], "r") : NULL;
  if (input == NULL || fscanf(input, "%ld", &rounds) != 1) return 2;
  fclose(input);
  for (long sent = 1; sent <= rounds; ++sent) {
    printf("%ld\n", sent);
    fflush(stdout);
    long reply = 0;
    if (scanf("%ld", &reply) != 1 || reply != sent + 1) return 1;
  }
  return 0;
}
