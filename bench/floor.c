// The least a checker of one test can do, as a reference for its start-up:
// opens, fstats, reads to the end and closes each of three files ("-" is
// standard input, read where it stands). With a fourth name it also writes a
// result there as the checker writes one: first, as the checker's start-up
// does, an earlier one there is emptied (opened without being created,
// fstatted, locked, cut to nothing, closed); at the end the result is opened
// for writing without blocking on a FIFO, locked, written, cut to its
// length, closed. With one name alone it reads that file, as a validator
// reads its test.
//
//   floor FILE [FILE FILE [RESULT]]
#define _GNU_SOURCE
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

enum { filesRead = 3 };
static char buffer[1 << 16];
static const char result[] = "ok\n";

static int readWhole(const char* name) {
  const int standardInput = strcmp(name, "-") == 0;
  const int descriptor = standardInput ? STDIN_FILENO : open(name, O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (descriptor < 0 || fstat(descriptor, &status) != 0) return 1;
  ssize_t got;
  while ((got = read(descriptor, buffer, sizeof buffer)) > 0) {
  }
  if (got < 0) return 1;
  return standardInput ? 0 : close(descriptor) != 0;
}

static int emptyEarlierResult(const char* name) {
  const int descriptor = open(name, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return 0;
  struct stat status;
  const int failed = fstat(descriptor, &status) != 0 || flock(descriptor, LOCK_EX) != 0 ||
                     ftruncate(descriptor, 0) != 0;
  return close(descriptor) != 0 || failed;
}

static int writeResult(const char* name) {
  const ssize_t length = sizeof result - 1;
  const int descriptor = open(name, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return 1;
  const int failed = flock(descriptor, LOCK_EX) != 0 ||
                     write(descriptor, result, length) != length ||
                     ftruncate(descriptor, length) != 0;
  return close(descriptor) != 0 || failed;
}

int main(int argc, char** argv) {
  if (argc == 2) return readWhole(argv[1]);
  if (argc != filesRead + 1 && argc != filesRead + 2) return 2;
  int failed = argc == filesRead + 2 ? emptyEarlierResult(argv[filesRead + 1]) : 0;
  for (int file = 1; file <= filesRead; ++file) failed |= readWhole(argv[file]);
  if (argc == filesRead + 2) failed |= writeResult(argv[filesRead + 1]);
  return failed;
}
