// Times two commands alternately, A B A B ..., and prints the median time of
// each and the median of the pair-by-pair ratios A / B, in seconds, and A's
// peak resident memory in KiB:
//
//   paired_runner PAIRS WARMUP A... -- B...
//
// A command is a program and its arguments (the program found in PATH when
// its name has no slash), and may be a pipeline whose stages are separated by
// a word "|". Before the first program, a word "<FILE" gives the first
// stage's standard input and ">FILE" the last stage's standard output; both
// are /dev/null otherwise, as is standard error. Pairing is the point: a load that comes and goes
// on a shared machine falls on both commands of a pair alike, where timing all of one and then all
// of the other would put it on one side only.
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { maxStages = 8, execFailed = 127 };

struct command {
  char** stages[maxStages];
  int stageCount;
  const char* input;
  const char* output;
};

static void fail(const char* what) {
  fprintf(stderr, "paired_runner: %s\n", what);
  exit(2);
}

// Takes words up to NULL or "--" (made NULL, so that each stage's arguments
// end there); returns the word after the command.
static char** parseCommand(char** words, struct command* command) {
  memset(command, 0, sizeof *command);
  char** stageStart = NULL;
  for (; *words != NULL && strcmp(*words, "--") != 0; ++words) {
    if (command->stageCount == 0 && **words == '<') {
      command->input = *words + 1;
    } else if (command->stageCount == 0 && **words == '>') {
      command->output = *words + 1;
    } else if (strcmp(*words, "|") == 0) {
      *words = NULL;
      stageStart = NULL;
    } else if (stageStart == NULL) {
      if (command->stageCount == maxStages) fail("too many stages");
      stageStart = words;
      command->stages[command->stageCount++] = words;
    }
  }
  if (command->stageCount == 0) fail("an empty command");
  if (*words != NULL) *words++ = NULL;
  return words;
}

static void redirect(const char* name, int flags, int target) {
  const int descriptor = open(name, flags, 0666);
  if (descriptor < 0 || dup2(descriptor, target) < 0) _exit(execFailed);
  close(descriptor);
}

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return (double)time.tv_sec + (double)time.tv_nsec * 1e-9;
}

// Runs the command once; returns its wall time and raises *peakKib to its
// last stage's peak resident memory.
static double run(const struct command* command, long* peakKib) {
  pid_t children[maxStages];
  const double start = now();
  int upstream = -1;
  for (int stage = 0; stage < command->stageCount; ++stage) {
    const int last = stage + 1 == command->stageCount;
    int link[2] = {-1, -1};
    if (!last && pipe2(link, O_CLOEXEC) != 0) fail("no pipe");
    children[stage] = fork();
    if (children[stage] < 0) fail("no fork");
    if (children[stage] == 0) {
      if (stage == 0) {
        redirect(command->input ? command->input : "/dev/null", O_RDONLY, STDIN_FILENO);
      } else if (dup2(upstream, STDIN_FILENO) < 0) {
        _exit(execFailed);
      }
      if (last) {
        redirect(command->output ? command->output : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC,
                 STDOUT_FILENO);
      } else if (dup2(link[1], STDOUT_FILENO) < 0) {
        _exit(execFailed);
      }
      redirect("/dev/null", O_WRONLY, STDERR_FILENO);
      execvp(command->stages[stage][0], command->stages[stage]);
      _exit(execFailed);
    }
    if (upstream >= 0) close(upstream);
    if (!last) close(link[1]);
    upstream = link[0];
  }
  for (int stage = 0; stage < command->stageCount; ++stage) {
    int status = 0;
    struct rusage usage;
    if (wait4(children[stage], &status, 0, &usage) < 0) fail("no child to wait for");
    if (WIFEXITED(status) && WEXITSTATUS(status) == execFailed) {
      fail("a command could not be started (or exited 127)");
    }
    if (stage + 1 == command->stageCount && usage.ru_maxrss > *peakKib) *peakKib = usage.ru_maxrss;
  }
  return now() - start;
}

static int byValue(const void* left, const void* right) {
  const double a = *(const double*)left, b = *(const double*)right;
  return (a > b) - (a < b);
}

static double median(double* values, long count) {
  qsort(values, (size_t)count, sizeof *values, byValue);
  return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char** argv) {
  if (argc < 6) fail("usage: paired_runner PAIRS WARMUP A... -- B...");
  const long pairs = strtol(argv[1], NULL, 10), warmup = strtol(argv[2], NULL, 10);
  if (pairs < 1 || warmup < 0) fail("PAIRS must be positive and WARMUP not negative");
  struct command a, b;
  char** rest = parseCommand(argv + 3, &a);
  if (*parseCommand(rest, &b) != NULL) fail("words after B");

  double* times = malloc(3 * (size_t)pairs * sizeof *times);
  if (times == NULL) fail("no memory");
  double *timesA = times, *timesB = times + pairs, *ratios = times + 2 * pairs;
  long peakKib = 0, unused = 0;
  for (long round = 0; round < warmup; ++round) {
    run(&a, &unused);
    run(&b, &unused);
  }
  for (long pair = 0; pair < pairs; ++pair) {
    timesA[pair] = run(&a, &peakKib);
    timesB[pair] = run(&b, &unused);
    ratios[pair] = timesA[pair] / timesB[pair];
  }
  const double medianRatio = median(ratios, pairs);
  const double medianA = median(timesA, pairs);
  printf("%.9f %.9f %.6f %ld\n", medianA, median(timesB, pairs), medianRatio, peakKib);
  free(times);
  return 0;
}
