// The least any converter can cost on a given input and output: standard input read to its end
// in blocks of 128 KiB, as the program reads it, and as many bytes as the answer has written to
// standard output from a buffer of 1 MiB that is already in memory, as the program writes it.
// No byte is looked at. bench/end_to_end.sh times it beside the program. It is C, linked
// statically, so that its start-up is the kernel's alone: a floor that loads and relocates a
// runtime of its own would flatter the program on small inputs.
//
// Usage: true_floor BYTES < INPUT > OUTPUT
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kReadBlock = 128 * 1024, kWriteBlock = 1024 * 1024 };

static char input[kReadBlock];
static char output[kWriteBlock];

static bool write_all(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t put = write(STDOUT_FILENO, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= (size_t)put;
  }
  return true;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: true_floor BYTES < INPUT > OUTPUT\n", stderr);
    return 2;
  }
  unsigned long long left = strtoull(argv[1], NULL, 10);
  // Touched once, so that its pages are there before the first write, as the program's are.
  memset(output, 'x', sizeof output);
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input, sizeof input);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
  }
  while (left > 0) {
    const size_t part = left < sizeof output ? (size_t)left : sizeof output;
    if (!write_all(output, part)) return 1;
    left -= part;
  }
  return 0;
}
