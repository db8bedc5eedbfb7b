// The contestant of the interactor rows, and their wiring: started as
//
//   echo_contestant INTERACTOR ARGS...
//
// it joins itself to the interactor by two pipes, then stays the contestant
// in a child and becomes the interactor by exec, so that whoever times and
// waits for it times and waits for the interactor, and reads its peak
// memory. The contestant replies to each number it is sent with the number
// plus one, one line each, flushed, until the interactor closes its end.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

enum { execFailed = 127 };

static void fail(const char* what) {
  fprintf(stderr, "echo_contestant: %s\n", what);
  exit(execFailed);
}

static void reply(void) {
  long number = 0;
  while (scanf("%ld", &number) == 1) {
    printf("%ld\n", number + 1);
    fflush(stdout);
  }
}

int main(int argc, char** argv) {
  if (argc < 2) fail("usage: echo_contestant INTERACTOR ARGS...");
  int toContestant[2], toInteractor[2];
  if (pipe(toContestant) != 0 || pipe(toInteractor) != 0) fail("no pipe");
  const pid_t contestant = fork();
  if (contestant < 0) fail("no fork");
  const int child = contestant == 0;
  if (dup2(child ? toContestant[0] : toInteractor[0], STDIN_FILENO) < 0 ||
      dup2(child ? toInteractor[1] : toContestant[1], STDOUT_FILENO) < 0) {
    fail("no dup2");
  }
  for (int i = 0; i < 2; ++i) {
    close(toContestant[i]);
    close(toInteractor[i]);
  }
  if (child) {
    reply();
    return 0;
  }
  execv(argv[1], argv + 1);
  fail("the interactor could not be started");
}
