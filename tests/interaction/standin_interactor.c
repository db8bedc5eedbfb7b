/* The guess-number game's interactor in plain C, written from the judges'
 * contracts alone, so that the harness is proven before the library's
 * interactor exists. One of STANDIN_ICPC, STANDIN_CMS, STANDIN_EJUDGE,
 * STANDIN_DMOJ or STANDIN_CLASSIC chooses its protocol. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum verdict { accepted, wrong_answer, wrong_format, failure };

#if defined(STANDIN_ICPC)
static const int statuses[] = {42, 43, 43, 1};
#elif defined(STANDIN_CMS)
/* CMS reads the outcome from standard output; a failure of the check is a
 * non-zero exit, so that the evaluation fails. */
static const int statuses[] = {0, 0, 0, 1};
#elif defined(STANDIN_EJUDGE)
static const int statuses[] = {0, 5, 4, 6};
#elif defined(STANDIN_DMOJ)
static const int statuses[] = {0, 1, 1, 2};
#elif defined(STANDIN_CLASSIC)
static const int statuses[] = {0, 1, 2, 5};
#else
#error "no protocol chosen"
#endif

static const char* const messages[] = {"the number is found", "wrong answer", "wrong format",
                                       "the test cannot be read"};

static FILE* from_contestant;
static FILE* to_contestant;
#if defined(STANDIN_ICPC) || defined(STANDIN_EJUDGE) || defined(STANDIN_CLASSIC)
/* ICPC's folder, ejudge's output file, or the classic result file if any */
static const char* feedback;
#endif

static void finish(enum verdict verdict, long long answer) {
#if defined(STANDIN_ICPC)
  char path[4096];
  FILE* message;
  snprintf(path, sizeof path, "%s/judgemessage.txt", feedback);
  message = fopen(path, "w");
  if (message != NULL) {
    fprintf(message, "%s\n", messages[verdict]);
    fclose(message);
  }
#elif defined(STANDIN_CMS)
  if (verdict != failure) {
    printf("%s\n", verdict == accepted ? "1.0" : "0.0");
  }
  fprintf(stderr, "%s\n", messages[verdict]);
#elif defined(STANDIN_EJUDGE)
  FILE* output = fopen(feedback, "w");
  if (output != NULL) {
    fprintf(output, "%lld\n", answer);
    fclose(output);
  }
  fprintf(stderr, "%s\n", messages[verdict]);
#elif defined(STANDIN_CLASSIC)
  /* With a result file, the verdict is its number there and the exit 0; its
   * lines end in CR LF on every system. */
  if (feedback != NULL && verdict != failure) {
    FILE* result = fopen(feedback, "wb");
    if (result == NULL) {
      exit(statuses[failure]);
    }
    fprintf(result, ".Result Number = %d\r\n.Result Description = %s\r\n.Check Comments = \r\n",
            statuses[verdict], messages[verdict]);
    fclose(result);
    exit(0);
  }
  fprintf(stderr, "%s\n", messages[verdict]);
#else
  fprintf(stderr, "%s\n", messages[verdict]);
#endif
  (void)answer;
  exit(statuses[verdict]);
}

/* The next token of the contestant's, at most size - 1 bytes; a longer one,
 * or none before the end, is a wrong format. */
static void next_token(char* token, int size) {
  int length = 0;
  int byte = getc(from_contestant);
  while (byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t') {
    byte = getc(from_contestant);
  }
  while (byte != EOF && byte != ' ' && byte != '\n' && byte != '\r' && byte != '\t') {
    if (length == size - 1) {
      finish(wrong_format, 0);
    }
    token[length++] = (char)byte;
    byte = getc(from_contestant);
  }
  if (length == 0) {
    finish(wrong_format, 0);
  }
  token[length] = '\0';
}

static long long next_number(void) {
  char token[24];
  char* end;
  long long value;
  next_token(token, sizeof token);
  value = strtoll(token, &end, 10);
  if (*end != '\0' || (token[0] != '-' && (token[0] < '0' || token[0] > '9'))) {
    finish(wrong_format, 0);
  }
  return value;
}

/* A contestant that has gone makes a write fail: its verdict comes from
 * the end of its output that follows. */
static void say(const char* line) {
  fputs(line, to_contestant);
  fflush(to_contestant);
}

int main(int argc, char** argv) {
  long long n, x, q, asked = 0;
  FILE* test;
  char line[64];
#if defined(SIGPIPE)
  signal(SIGPIPE, SIG_IGN);
#endif
#if defined(STANDIN_CMS)
  /* The manager→contestant pipe first, as the contestant opens it first. */
  if (argc != 3 || (to_contestant = fopen(argv[2], "w")) == NULL ||
      (from_contestant = fopen(argv[1], "r")) == NULL) {
    finish(failure, 0);
  }
  test = stdin;
#else
#if defined(STANDIN_ICPC)
  if (argc < 4) {
    finish(failure, 0);
  }
  feedback = argv[3];
#elif defined(STANDIN_EJUDGE)
  if (argc != 4) {
    finish(failure, 0);
  }
  feedback = argv[2];
#else
  if (argc < 3) {
    finish(failure, 0);
  }
#if defined(STANDIN_CLASSIC)
  feedback = argc > 3 && argv[3][0] != '\0' ? argv[3] : NULL;
#endif
#endif
  from_contestant = stdin;
  to_contestant = stdout;
  test = fopen(argv[1], "r");
#endif
  if (test == NULL || fscanf(test, "%lld %lld %lld", &n, &x, &q) != 3) {
    finish(failure, 0);
  }
  snprintf(line, sizeof line, "%lld %lld\n", n, q);
  say(line);
  for (;;) {
    char token[8];
    long long y;
    next_token(token, sizeof token);
    if (strcmp(token, "?") != 0 && strcmp(token, "!") != 0) {
      finish(wrong_format, 0);
    }
    y = next_number();
    if (token[0] == '!') {
      finish(y == x ? accepted : wrong_answer, y);
    }
    if (++asked > q || y < 1 || y > n) {
      finish(wrong_answer, 0);
    }
    say(x < y ? "<\n" : x > y ? ">\n" : "=\n");
  }
}
