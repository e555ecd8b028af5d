// Whole numbers held as their decimal digits, worked on in machine words: what the lowest terms
// and the decimal of a fraction both need, so that a numerator of millions of digits costs one
// pass and no conversion to binary.
#ifndef FRAZIONE_CONVERSION_WORD_ARITHMETIC_H_
#define FRAZIONE_CONVERSION_WORD_ARITHMETIC_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/big_integer.h"

/// 10^0 to 10^19, all that 64 bits hold.
inline constexpr std::uint64_t kPowersOfTen[] = {1u,
                                                 10u,
                                                 100u,
                                                 1000u,
                                                 10000u,
                                                 100000u,
                                                 1000000u,
                                                 10000000u,
                                                 100000000u,
                                                 1000000000u,
                                                 10000000000u,
                                                 100000000000u,
                                                 1000000000000u,
                                                 10000000000000u,
                                                 100000000000000u,
                                                 1000000000000000u,
                                                 10000000000000000u,
                                                 100000000000000000u,
                                                 1000000000000000000u,
                                                 10000000000000000000u};

/// The most digits of any value that 64 bits hold: 10^19 - 1 is the largest.
inline constexpr std::size_t kWordDigits = 19;

/// `digits` without its leading zeros: empty for zero.
std::string_view without_leading_zeros(std::string_view digits);

/// The value of at most nineteen digits.
std::uint64_t word_of(std::string_view digits);

/// The largest divisor that `divide_by_word` takes: a remainder times ten still fits a word.
inline constexpr std::uint64_t kMostWordDivisor = UINT64_MAX / 10;

/// `digits` divided by `divisor`, from 1 to `kMostWordDivisor`: the quotient's digits (without leading
/// zeros, "0" below one) and the remainder, in one pass, as many digits at a time as keep the
/// remainder and them in a word.
std::pair<std::string, std::uint64_t> divide_by_word(std::string_view digits, std::uint64_t divisor);

/// How often `factor`, 2 or more, divides `value`, which is not zero and is divided by it as
/// often.
int take_factor(std::uint64_t& value, std::uint64_t factor);

/// The largest e <= cap such that 5^e divides `value`, which is not zero and is divided by it:
/// by 5, 5^2, 5^4, ... while they divide, then back down, so that a long run of fives costs a few
/// divisions.
std::size_t take_fives(BigInteger& value, std::size_t cap);

#endif  // FRAZIONE_CONVERSION_WORD_ARITHMETIC_H_
