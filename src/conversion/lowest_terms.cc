#include "conversion/lowest_terms.h"

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "conversion/big_integer.h"

namespace {

using Word = std::uint64_t;

// 10^19 - 1 is the largest number of nineteen digits that 64 bits hold.
constexpr std::size_t kWordDigits = 19;

constexpr Word kPowersOfTen[] = {1u,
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

std::string_view without_leading_zeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// The value of at most nineteen digits.
Word word_of(std::string_view digits) {
  Word value = 0;
  for (char c : digits) value = value * 10 + static_cast<Word>(c - '0');
  return value;
}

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

std::string nines_and_zeros(Denominator denominator) {
  std::string digits(denominator.nines > 0 ? denominator.nines : 1, denominator.nines > 0 ? '9' : '1');
  return digits.append(denominator.zeros, '0');
}

LowestTerms zero_over(Denominator denominator) { return {"0", "1", nines_and_zeros(denominator)}; }

// The largest e <= cap such that 5^e divides `value`, which is divided by it: by powers 5, 5^2,
// 5^4, ... while they divide, then back down, so that a long run of fives costs a few divisions.
std::size_t take_fives(BigInteger& value, std::size_t cap) {
  std::vector<std::pair<BigInteger, std::size_t>> ladder;
  std::size_t count = 0;
  BigInteger power = 5;
  for (std::size_t step = 1; count + step <= cap && value % power == 0; step *= 2) {
    value /= power;
    count += step;
    ladder.emplace_back(power, step);
    power *= power;
  }
  for (auto rung = ladder.rbegin(); rung != ladder.rend(); ++rung) {
    while (count + rung->second <= cap && value % rung->first == 0) {
      value /= rung->first;
      count += rung->second;
    }
  }
  return count;
}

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
  if (from_nines > UINT32_MAX / from_tens) return std::nullopt;
  const auto nines_part = static_cast<std::uint32_t>(from_nines);
  const auto divisor = static_cast<std::uint32_t>(from_tens * nines_part);
  const std::string nines = denominator.nines > 0 ? std::string(denominator.nines, '9') : "1";
  return LowestTerms{divide_digits(numerator, divisor),
                     multiply_digits(divide_digits(nines, nines_part), tens / from_tens),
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
                                        Denominator denominator) {
  numerator = without_leading_zeros(numerator);
  if (numerator.empty()) return zero_over(denominator);
  // Only the period takes part in a gcd of long numbers, and only a long antiperiod's twos and
  // fives need the numerator in binary: a numerator of any length costs one pass when neither is
  // long.
  const bool too_long =
      std::max(numerator.size(), denominator.nines + denominator.zeros) > kBigIntegerMostDigits;
  if (too_long && denominator.nines > kWordDigits) return std::nullopt;
  const BigInteger from_nines = divisor_from_nines(period, denominator.nines);
  if (denominator.zeros < kWordDigits) {
    if (auto reduced = by_digits(numerator, denominator, from_nines)) return reduced;
  }
  if (too_long) return std::nullopt;
  return in_big_integers(numerator, denominator, from_nines);
}

std::optional<LowestTerms> lowest_terms_of(std::string_view numerator,
                                           std::string_view denominator) {
  numerator = without_leading_zeros(numerator);
  denominator = without_leading_zeros(denominator);
  if (numerator.empty()) return LowestTerms{"0", "1", std::string(denominator)};
  if (numerator.size() <= kWordDigits && denominator.size() <= kWordDigits) {
    const Word n = word_of(numerator);
    const Word d = word_of(denominator);
    const Word divisor = std::gcd(n, d);
    return LowestTerms{std::to_string(n / divisor), std::to_string(d / divisor),
                       std::to_string(divisor)};
  }
  if (std::max(numerator.size(), denominator.size()) > kBigIntegerMostDigits) return std::nullopt;
  const BigInteger n = big_integer(numerator);
  const BigInteger d = big_integer(denominator);
  const BigInteger divisor = boost::multiprecision::gcd(n, d);
  return LowestTerms{decimal_digits(n / divisor), decimal_digits(d / divisor),
                     decimal_digits(divisor)};
}

std::string divide_digits(std::string_view digits, std::uint32_t divisor) {
  constexpr std::size_t kChunk = 9;
  std::string quotient(digits.size(), '0');
  Word rest = 0;
  std::size_t begin = 0;
  std::size_t size = digits.size() % kChunk;
  if (size == 0) size = kChunk;
  for (; begin < digits.size(); begin += size, size = kChunk) {
    // rest < divisor < 2^32, so rest * 10^9 plus nine digits stays below 2^64.
    const Word current = rest * kPowersOfTen[size] + word_of(digits.substr(begin, size));
    Word part = current / divisor;
    rest = current % divisor;
    for (std::size_t k = size; k > 0; --k, part /= 10) {
      quotient[begin + k - 1] = static_cast<char>('0' + part % 10);
    }
  }
  const std::size_t first = quotient.find_first_not_of('0');
  return first == std::string::npos ? "0" : quotient.substr(first);
}
