// The least any converter can cost on a given input and output: standard input read to its end in
// blocks of 128 KiB, as the program reads it, and as many bytes as the answer has written to
// standard output from a buffer of 1 MiB that is already in memory, as the program writes it.
// No byte is looked at. bench/end_to_end.sh times it beside the program.
//
// Usage: true_floor BYTES < INPUT > OUTPUT
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kReadBlock = std::size_t{128} * 1024;
constexpr std::size_t kWriteBlock = std::size_t{1} << 20;

bool write_all(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = write(STDOUT_FILENO, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: true_floor BYTES < INPUT > OUTPUT\n", stderr);
    return 2;
  }
  std::size_t left = std::strtoull(argv[1], nullptr, 10);
  std::vector<char> input(kReadBlock);
  // Touched once, so that its pages are there before the first write, as the program's are.
  std::vector<char> output(kWriteBlock, 'x');
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input.data(), input.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
  }
  while (left > 0) {
    const std::size_t part = left < output.size() ? left : output.size();
    if (!write_all(output.data(), part)) return 1;
    left -= part;
  }
  return 0;
}
