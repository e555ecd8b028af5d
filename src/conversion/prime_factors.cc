#include "conversion/prime_factors.h"

#include <algorithm>
#include <numeric>

#include "conversion/big_integer.h"

namespace {

// GCC and Clang have 128-bit integers on every target this program is built for.
__extension__ typedef unsigned __int128 Wide;

std::uint64_t multiply_mod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  return static_cast<std::uint64_t>(static_cast<Wide>(a) * b % m);
}

std::uint64_t power_mod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
  std::uint64_t result = 1 % m;
  base %= m;
  for (; exponent > 0; exponent >>= 1) {
    if ((exponent & 1) != 0) result = multiply_mod(result, base, m);
    base = multiply_mod(base, base, m);
  }
  return result;
}

// Miller and Rabin's test with the first twelve primes as witnesses, which no composite below
// 3.18 x 10^23 passes: exact for every 64-bit number.
bool is_prime(std::uint64_t n) {
  static constexpr std::uint64_t kWitnesses[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (const std::uint64_t p : kWitnesses) {
    if (n % p == 0) return n == p;
  }
  std::uint64_t odd = n - 1;
  int halvings = 0;
  for (; odd % 2 == 0; odd /= 2) ++halvings;
  for (const std::uint64_t a : kWitnesses) {
    std::uint64_t x = power_mod(a, odd, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < halvings && composite; ++i) {
      x = multiply_mod(x, x, n);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

// A divisor of the composite `n` other than 1 and `n`, by Pollard's rho in Brent's form. Small
// factors are divided out before, so `n` is odd and has no factor below 1000.
std::uint64_t some_divisor(std::uint64_t n) {
  for (std::uint64_t c = 1;; ++c) {
    auto step = [n, c](std::uint64_t x) { return (multiply_mod(x, x, n) + c) % n; };
    std::uint64_t x = 2;
    std::uint64_t y = 2;
    std::uint64_t d = 1;
    for (std::uint64_t power = 1; d == 1; power *= 2) {
      x = y;
      for (std::uint64_t i = 0; i < power && d == 1; ++i) {
        y = step(y);
        d = std::gcd(x > y ? x - y : y - x, n);
      }
    }
    if (d != n) return d;
  }
}

void add_factors(std::uint64_t n, std::vector<std::uint64_t>& primes) {
  if (n == 1) return;
  if (is_prime(n)) {
    primes.push_back(n);
    return;
  }
  const std::uint64_t d = some_divisor(n);
  add_factors(d, primes);
  add_factors(n / d, primes);
}

int take(BigInteger& value, unsigned factor) {
  int count = 0;
  while (value % factor == 0) {
    value /= factor;
    ++count;
  }
  return count;
}

}  // namespace

std::vector<PrimePower> prime_factors(std::uint64_t value) {
  std::vector<PrimePower> factors;
  if (value < 2) return factors;
  for (std::uint64_t p = 2; p < 1000 && p * p <= value; p += p == 2 ? 1 : 2) {
    int exponent = 0;
    for (; value % p == 0; value /= p) ++exponent;
    if (exponent > 0) factors.push_back({p, exponent});
  }
  std::vector<std::uint64_t> primes;
  add_factors(value, primes);
  std::sort(primes.begin(), primes.end());
  for (const std::uint64_t p : primes) {
    if (!factors.empty() && factors.back().prime == p) {
      ++factors.back().exponent;
    } else {
      factors.push_back({p, 1});
    }
  }
  return factors;
}

TwosAndFives twos_and_fives(std::string_view digits) {
  BigInteger value = big_integer(digits);
  TwosAndFives result;
  result.twos = take(value, 2);
  result.fives = take(value, 5);
  result.rest = decimal_digits(value);
  return result;
}

std::string remainder_of(std::string_view numerator, std::string_view denominator) {
  return decimal_digits(big_integer(numerator) % big_integer(denominator));
}
