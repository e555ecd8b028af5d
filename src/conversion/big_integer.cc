#include "conversion/big_integer.h"

#include <cstdlib>

#if defined(FRAZIONE_GMP)
namespace {

void (*end_program_without_memory)() = nullptr;

[[noreturn]] void memory_exhausted() {
  if (end_program_without_memory != nullptr) end_program_without_memory();
  // An action that returns would leave GNU MP with a null pointer to write to.
  std::abort();
}

// GNU MP's own functions print a line of their own and abort. It never asks for 0 bytes, but a
// null pointer for them would be no failure.
void* allocate(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr && size > 0) memory_exhausted();
  return block;
}

void* reallocate(void* block, std::size_t, std::size_t size) {
  void* moved = std::realloc(block, size);
  if (moved == nullptr && size > 0) memory_exhausted();
  return moved;
}

void release(void* block, std::size_t) { std::free(block); }

}  // namespace

void set_big_integer_memory_exhausted(void (*end_program)()) {
  end_program_without_memory = end_program;
  mp_set_memory_functions(allocate, reallocate, release);
}
#else
void set_big_integer_memory_exhausted(void (*)()) {}
#endif

BigInteger big_integer(std::string_view digits) {
  // Boost reads a leading zero as the start of an octal number.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  // Both back ends read a text that ends with a NUL.
  return BigInteger(std::string(digits.substr(first)));
}

std::string decimal_digits(const BigInteger& value) { return value.str(); }

BigInteger power_of_ten(std::size_t exponent) {
  return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}
