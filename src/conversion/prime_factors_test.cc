/*
 * Checks the factoring of 64-bit numbers against a fixed table and against pseudorandom values,
 * whose factors are multiplied back together. The table compares each result as one line of text,
 * so order, exponents and missing factors all count. Twos and fives and remainders are checked on
 * digit texts, some of them too long for 64 bits.
 */
#include "conversion/prime_factors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// An exponent of 1 is left out and an empty list gives "", so {2, 2} and {3, 1} become "2^2 x 3".
std::string written(const std::vector<PrimePower>& factors) {
  std::string text;
  for (const PrimePower& f : factors) {
    if (!text.empty()) text += " x ";
    text += std::to_string(f.prime);
    if (f.exponent > 1) text += "^" + std::to_string(f.exponent);
  }
  return text;
}

struct FactorCase {
  std::uint64_t value;
  const char* factors;
};

// 4294967291 squared is beyond trial division, so its two equal primes come out singly and must be
// merged into one exponent.
const FactorCase kFactorCases[] = {
    {0, ""},
    {1, ""},
    {2, "2"},
    {12, "2^2 x 3"},
    {97, "97"},
    {99900, "2^2 x 3^3 x 5^2 x 37"},
    {999999, "3^3 x 7 x 11 x 13 x 37"},
    {1000000, "2^6 x 5^6"},
    {999999999999999999u, "3^4 x 7 x 11 x 13 x 19 x 37 x 52579 x 333667"},
    {999999000001u, "999999000001"},                   // a prime above the small ones
    {1000000007ULL * 998244353ULL, "998244353 x 1000000007"},  // two large primes
    {4294967291ULL * 4294967291ULL, "4294967291^2"},        // the square of the largest 32-bit prime
    {18446744073709551557u, "18446744073709551557"},    // the largest 64-bit prime
    {3825123056546413051u, "149491 x 747451 x 34233211"},  // passes the test to bases 2 to 23
};

TEST(PrimeFactors, AsWorkedOutByHand) {
  for (const FactorCase& c : kFactorCases) {
    EXPECT_EQ(written(prime_factors(c.value)), c.factors) << c.value;
  }
}

// Every factorisation multiplies out to the number, in primes that rise.
TEST(PrimeFactors, MultiplyOut) {
  std::mt19937_64 random(12);
  for (int i = 0; i < 3000; ++i) {
    // A shift of 0 to 59 bits spreads the values over many sizes, down to those below 32.
    const std::uint64_t value = random() >> (random() % 60);
    std::uint64_t product = 1;
    std::uint64_t last = 1;
    for (const PrimePower& f : prime_factors(value)) {
      // Strictly greater: a prime listed twice, instead of once with exponent 2, fails here.
      EXPECT_GT(f.prime, last) << value;
      last = f.prime;
      for (int k = 0; k < f.exponent; ++k) product *= f.prime;
      // Divisors up to 1999 prove a factor below 4,000,000 prime; for a larger one they only rule
      // out small divisors.
      for (std::uint64_t d = 2; d * d <= f.prime && d < 2000; ++d) ASSERT_NE(f.prime % d, 0u) << value;
    }
    // 0 and 1 have no factors, which leaves the product at 1.
    EXPECT_EQ(product, value < 2 ? 1 : value);
  }
}

struct TwosAndFivesCase {
  const char* digits;
  int twos, fives;
  const char* rest;
};

// The last row is 4 x 10^38: 38 twos and 38 fives from the power of ten, and two more twos from
// the 4.
const TwosAndFivesCase kTwosAndFivesCases[] = {
    {"1", 0, 0, "1"},
    {"12", 2, 0, "3"},
    {"1000", 3, 3, "1"},
    {"007", 0, 0, "7"},
    {"100000000000000000000000000000000000003", 0, 0, "100000000000000000000000000000000000003"},
    {"400000000000000000000000000000000000000", 40, 38, "1"},
};

TEST(PrimeFactors, TwosAndFivesTakenOut) {
  for (const TwosAndFivesCase& c : kTwosAndFivesCases) {
    const TwosAndFives found = twos_and_fives(c.digits);
    EXPECT_EQ(found.twos, c.twos) << c.digits;
    EXPECT_EQ(found.fives, c.fives) << c.digits;
    EXPECT_EQ(found.rest, c.rest) << c.digits;
  }
}

// Dividing by a power of ten leaves the numerator's last digits, so the long case can be checked
// by eye.
TEST(PrimeFactors, Remainder) {
  EXPECT_EQ(remainder_of("22", "7"), "1");
  EXPECT_EQ(remainder_of("21", "7"), "0");
  EXPECT_EQ(remainder_of("5", "12"), "5");
  EXPECT_EQ(remainder_of("123456789012345678901234567890", "1000000000000000000000"), "12345678901234567890");
}

}  // namespace
