#include "conversion/lowest_terms.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "conversion/big_integer.h"
#include "conversion/word_arithmetic.h"

namespace {

using Word = std::uint64_t;

// `digits` times `factor`, at most 10^18, a digit at a time from the right: each step's product
// and carry stay below 2^64.
std::string multiply_digits(std::string digits, Word factor) {
  Word carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const Word product = static_cast<Word>(*it - '0') * factor + carry;
    *it = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  std::string head;
  for (; carry > 0; carry /= 10) head.insert(head.begin(), static_cast<char>('0' + carry % 10));
  return head + digits;
}


LowestTerms zero_over(Denominator denominator) { return {"0", "1", denominator_text(denominator)}; }

// The part of the divisor that comes from the nines: gcd(P, 10^p - 1).
BigInteger divisor_from_nines(std::string_view period, std::size_t nines) {
  if (nines == 0) return 1;
  if (nines <= kWordDigits) return std::gcd(word_of(period), kPowersOfTen[nines] - 1);
  return boost::multiprecision::gcd(big_integer(period), power_of_ten(nines) - 1);
}

// The numerator and the nines divided digit by digit, the zeros in a machine word: an
// antiperiod of at most 18 digits and a whole divisor that fits 32 bits, as most have.
std::optional<LowestTerms> by_digits(std::string_view numerator, Denominator denominator,
                                     const BigInteger& from_nines) {
  const Word tens = kPowersOfTen[denominator.zeros];
  const std::size_t tail = std::min(numerator.size(), denominator.zeros);
  const Word from_tens = std::gcd(word_of(numerator.substr(numerator.size() - tail)), tens);
  if (from_nines > kMostWordDivisor / from_tens) return std::nullopt;
  const auto nines_part = static_cast<Word>(from_nines);
  const Word divisor = from_tens * nines_part;
  const std::string nines = denominator.nines > 0 ? std::string(denominator.nines, '9') : "1";
  return LowestTerms{divide_by_word(numerator, divisor).first,
                     multiply_digits(divide_by_word(nines, nines_part).first, tens / from_tens),
                     std::to_string(divisor)};
}

LowestTerms in_big_integers(std::string_view numerator, Denominator denominator,
                            const BigInteger& from_nines) {
  const std::size_t a = denominator.zeros;
  BigInteger rest = big_integer(numerator);
  const std::size_t twos = std::min<std::size_t>(boost::multiprecision::lsb(rest), a);
  rest >>= twos;
  const std::size_t fives = take_fives(rest, a);
  rest /= from_nines;
  BigInteger divisor = from_nines;
  divisor <<= twos;
  divisor *= boost::multiprecision::pow(BigInteger(5), static_cast<unsigned>(fives));
  BigInteger reduced = denominator.nines > 0 ? BigInteger(power_of_ten(denominator.nines) - 1) : BigInteger(1);
  reduced /= from_nines;
  reduced <<= a - twos;
  reduced *= boost::multiprecision::pow(BigInteger(5), static_cast<unsigned>(a - fives));
  return LowestTerms{decimal_digits(rest), decimal_digits(reduced), decimal_digits(divisor)};
}

}  // namespace

std::optional<LowestTerms> lowest_terms(std::string_view numerator, std::string_view period,
                                        Denominator denominator, const Limits& limits) {
  numerator = without_leading_zeros(numerator);
  if (numerator.empty()) return zero_over(denominator);
  // Only the period takes part in a gcd of long numbers, and only a long antiperiod's twos and
  // fives need the numerator in binary: a numerator of any length costs one pass when neither is
  // long.
  const bool too_long =
      std::max(numerator.size(), denominator.nines + denominator.zeros) > limits.big_integer_digits;
  if (too_long && denominator.nines > kWordDigits) return std::nullopt;
  const BigInteger from_nines = divisor_from_nines(period, denominator.nines);
  if (denominator.zeros < kWordDigits) {
    if (auto reduced = by_digits(numerator, denominator, from_nines)) return reduced;
  }
  if (too_long) return std::nullopt;
  return in_big_integers(numerator, denominator, from_nines);
}

std::optional<LowestTerms> lowest_terms_of(std::string_view numerator,
                                           std::string_view denominator, const Limits& limits) {
  numerator = without_leading_zeros(numerator);
  denominator = without_leading_zeros(denominator);
  if (numerator.empty()) return LowestTerms{"0", "1", std::string(denominator)};
  // A denominator that fits a word divides a numerator of any length in one pass, twice: once
  // for the remainder whose gcd with it is the divisor, once by that divisor.
  if (denominator.size() <= kWordDigits && word_of(denominator) <= kMostWordDivisor) {
    const Word d = word_of(denominator);
    const Word divisor = std::gcd(divide_by_word(numerator, d).second, d);
    return LowestTerms{divide_by_word(numerator, divisor).first, std::to_string(d / divisor),
                       std::to_string(divisor)};
  }
  if (std::max(numerator.size(), denominator.size()) > limits.big_integer_digits) {
    return std::nullopt;
  }
  const BigInteger n = big_integer(numerator);
  const BigInteger d = big_integer(denominator);
  const BigInteger divisor = boost::multiprecision::gcd(n, d);
  return LowestTerms{decimal_digits(n / divisor), decimal_digits(d / divisor),
                     decimal_digits(divisor)};
}
