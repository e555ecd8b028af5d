// A long number typed at the prompt in one go, as a paste types it: the time from its first
// byte to its whole fraction on the screen, in a pseudo-terminal, through the line editor the
// program was built with.
//
// Usage: editor_bench PROGRAM [DIGITS...]   (10^4, 10^5 and 10^6 digits by default)
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pseudo_terminal.h"

namespace {

double now_seconds() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Seconds from the first byte of 0.(6...6) to the menu behind its fraction; -1 if it never came.
double time_one(const std::string& program, std::size_t digits) {
  TerminalOptions options;
  options.time_limit_ms = 120000;
  Terminal terminal({program}, options);
  if (!terminal.wait_for("numero ? ")) return -1;
  const std::string period(digits, '6');
  const double start = now_seconds();
  terminal.type("0.(" + period + ")\r");
  if (!terminal.wait_for("Fine\r\n")) return -1;
  const double seconds = now_seconds() - start;
  // The fraction's last piece, the numerator over the denominator's nines, must be whole.
  const std::string end = " = " + period + "/" + std::string(digits, '9') + "\r\n";
  if (terminal.count(end) == 0) return -1;
  terminal.type("q");
  terminal.wait_for_end();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: editor_bench PROGRAM [DIGITS...]\n");
    return 2;
  }
  std::vector<std::size_t> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {10000, 100000, 1000000};
  std::printf("%12s %12s\n", "digits", "seconds");
  for (std::size_t digits : sizes) {
    std::printf("%12zu %12.3f\n", digits, time_one(argv[1], digits));
    std::fflush(stdout);
  }
  return 0;
}
