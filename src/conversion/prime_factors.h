// The prime factors of a denominator, and its twos and fives: whether a fraction's decimal ends,
// and where its period starts, is read off them.
#ifndef FRAZIONE_CONVERSION_PRIME_FACTORS_H_
#define FRAZIONE_CONVERSION_PRIME_FACTORS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A prime and how many times it divides a number.
struct PrimePower {
  std::uint64_t prime;
  int exponent;
};

/// The most digits of a number that `prime_factors` is asked to factor: every such number is
/// factored in well under a millisecond.
inline constexpr std::size_t kMostFactoredDigits = 18;

/// The prime factors of `value`, smallest first: none for 0 and 1.
std::vector<PrimePower> prime_factors(std::uint64_t value);

/// A number with its twos and fives taken out: how many of each, and what is left.
struct TwosAndFives {
  int twos = 0;
  int fives = 0;
  std::string rest;  ///< plain decimal, "1" when the number was made of twos and fives alone
};

/// `digits`, a text of digits for a number other than zero, without its twos and fives.
TwosAndFives twos_and_fives(std::string_view digits);

/// The remainder of `numerator` divided by `denominator`, two texts of digits with `denominator`
/// not zero, in plain decimal.
std::string remainder_of(std::string_view numerator, std::string_view denominator);

#endif  // FRAZIONE_CONVERSION_PRIME_FACTORS_H_
