#include "conversion/big_integer.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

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

#if !defined(FRAZIONE_GMP)
namespace {

// Boost's own conversions between digits and an integer take a digit or a word at a time over
// the whole number, a time that grows with the square of its length. Past a few thousand
// digits the number is split in halves instead, at a power of ten, and the halves joined by one
// multiplication or split by one division, which Boost does in fewer steps.
constexpr std::size_t kWordDigits = 19;
constexpr std::uint64_t kWordPower = 10'000'000'000'000'000'000u;
constexpr std::size_t kSplitDigits = 2000;

// 10^(19 * 2^level), squared from the one below as they are first needed.
class ChunkPowers {
 public:
  const BigInteger& at(std::size_t level) {
    if (powers_.empty()) powers_.emplace_back(kWordPower);
    while (powers_.size() <= level) powers_.push_back(powers_.back() * powers_.back());
    return powers_[level];
  }

 private:
  std::vector<BigInteger> powers_;
};

std::uint64_t word_of_digits(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value;
}

BigInteger read_halves(std::string_view digits, ChunkPowers& powers) {
  if (digits.size() <= kWordDigits) return BigInteger(word_of_digits(digits));
  std::size_t level = 0;
  while ((kWordDigits << (level + 1)) < digits.size()) ++level;
  const std::size_t low = kWordDigits << level;
  BigInteger value = read_halves(digits.substr(0, digits.size() - low), powers);
  value *= powers.at(level);
  value += read_halves(digits.substr(digits.size() - low), powers);
  return value;
}

// Appends `value`, below 10^(19 * 2^(level + 1)), or below 10^19 for a level of -1; with `pad`,
// in exactly as many digits.
void write_halves(const BigInteger& value, int level, bool pad, ChunkPowers& powers,
                  std::string& out) {
  if (level < 0) {
    const std::string digits = std::to_string(static_cast<std::uint64_t>(value));
    if (pad) out.append(kWordDigits - digits.size(), '0');
    out += digits;
    return;
  }
  BigInteger high;
  BigInteger low;
  boost::multiprecision::divide_qr(value, powers.at(static_cast<std::size_t>(level)), high, low);
  if (pad || high != 0) {
    write_halves(high, level - 1, pad, powers, out);
    write_halves(low, level - 1, true, powers, out);
  } else {
    write_halves(low, level - 1, false, powers, out);
  }
}

}  // namespace
#endif

BigInteger big_integer(std::string_view digits) {
  // Boost reads a leading zero as the start of an octal number.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  digits.remove_prefix(first);
#if !defined(FRAZIONE_GMP)
  if (digits.size() > kSplitDigits) {
    ChunkPowers powers;
    return read_halves(digits, powers);
  }
#endif
  // Both back ends read a text that ends with a NUL.
  return BigInteger(std::string(digits));
}

std::string decimal_digits(const BigInteger& value) {
#if !defined(FRAZIONE_GMP)
  if (boost::multiprecision::msb(value + 1) >= kSplitDigits * 3) {
    ChunkPowers powers;
    int level = 0;
    while (powers.at(static_cast<std::size_t>(level) + 1) <= value) ++level;
    std::string out;
    write_halves(value, level, false, powers, out);
    return out;
  }
#endif
  return value.str();
}

std::string signed_decimal_digits(const BigInteger& value) {
  return value < 0 ? "-" + decimal_digits(-value) : decimal_digits(value);
}

BigInteger power_of_ten(std::size_t exponent) {
  return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}

std::size_t digit_estimate(const BigInteger& value) {
  if (value == 0) return 1;
  // A number of b bits is below 2^b, which has b log10(2) digits: 30103/100000 is log10(2)
  // rounded up.
  const std::size_t bits = boost::multiprecision::msb(abs(value)) + 1;
  return static_cast<std::size_t>(static_cast<std::uint64_t>(bits) * 30103 / 100000) + 1;
}
