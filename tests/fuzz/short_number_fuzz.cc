// Fuzzes the one-pass reading of short numbers against the general route.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "number_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view numero(reinterpret_cast<const char*>(data), size);
  const std::string problem = check_short_number(numero);
  if (!problem.empty()) {
    // On standard error, which holds nothing back: the abort would lose what a buffer holds.
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
