#include "conversion/fraction_to_decimal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "conversion/big_integer.h"
#include "conversion/word_arithmetic.h"

namespace {

using Word = std::uint64_t;

// The largest denominator whose remainders, times ten, still fit a word.
constexpr Word kMostWordDenominator = kMostWordDivisor;

// Every denominator of so many digits fits a word.
constexpr std::size_t kAlwaysWordDigits = 18;

// The antiperiod's length for a reduced denominator: the larger of its exponents of 2 and 5.
std::size_t antiperiod_length(Word denominator) {
  const int twos = take_factor(denominator, 2);
  return static_cast<std::size_t>(std::max(twos, take_factor(denominator, 5)));
}

// The digits behind the point of `rest` / `denominator`, a reduced fraction below one whose
// remainders times ten fit a word: a digits of antiperiod, then the period up to the
// remainder's return. The narrowest type that holds them divides fastest.
template <typename Unsigned>
void expand_in_words(Unsigned rest, Unsigned denominator, std::size_t a, std::size_t most,
                     DecimalExpansion& out) {
  out.antiperiod.reserve(a);
  for (std::size_t i = 0; i < a; ++i) {
    rest *= 10;
    out.antiperiod.push_back(static_cast<char>('0' + rest / denominator));
    rest %= denominator;
  }
  if (rest == 0) return;
  const Unsigned first = rest;
  std::string& period = out.period;
  do {
    if (period.size() == most) {
      out.end = ExpansionEnd::kDigitLimit;
      return;
    }
    rest *= 10;
    period.push_back(static_cast<char>('0' + rest / denominator));
    rest %= denominator;
  } while (rest != first);
}

void expand_in_words(Word rest, Word denominator, std::size_t most, DecimalExpansion& out) {
  const Word divisor = std::gcd(rest, denominator);
  rest /= divisor;
  denominator /= divisor;
  const std::size_t a = antiperiod_length(denominator);
  if (denominator <= std::numeric_limits<std::uint32_t>::max() / 10) {
    expand_in_words<std::uint32_t>(static_cast<std::uint32_t>(rest),
                                   static_cast<std::uint32_t>(denominator), a, most, out);
  } else {
    expand_in_words<Word>(rest, denominator, a, most, out);
  }
}

// The exponent of 5 in `value`, at most `cap`.
std::size_t fives_in(BigInteger value, std::size_t cap) { return take_fives(value, cap); }

// A long denominator's digit costs a multiplication by ten and a subtraction of a multiple of
// it, so the digits it may take shrink as it grows.
std::size_t long_division_limit(std::size_t denominator_digits, const Limits& limits) {
  const std::uint64_t most = limits.long_division_budget / (denominator_digits + limits.digit_overhead);
  return static_cast<std::size_t>(std::min<std::uint64_t>(limits.period_digits, most));
}

// About the number of decimal digits of `value`, which is not zero, without writing them.
std::size_t digit_count(const BigInteger& value) {
  return static_cast<std::size_t>(static_cast<double>(boost::multiprecision::msb(value)) *
                                  0.30102999566398120) +
         1;
}

// As in words, for a denominator too long for them, which may not be reduced: with g the
// greatest common divisor of `rest` and it, every remainder is g times the reduced fraction's,
// so the period closes at the same digit, and the reduced denominator's exponent of 2 is the
// denominator's less the one of 2 in `rest`, or none, and so for 5. The remainder times ten is
// compared with the nine multiples of the denominator rather than divided by it: the comparison
// is decided by the leading digits, and one subtraction remains.
void expand_in_big_integers(BigInteger rest, const BigInteger& denominator, const Limits& limits,
                            DecimalExpansion& out) {
  const std::size_t twos = boost::multiprecision::lsb(denominator);
  const std::size_t fives = fives_in(denominator, std::numeric_limits<std::size_t>::max());
  const std::size_t rest_twos = boost::multiprecision::lsb(rest);
  const std::size_t rest_fives = fives_in(rest, fives);
  const std::size_t a = std::max(twos > rest_twos ? twos - rest_twos : 0,
                                 fives > rest_fives ? fives - rest_fives : 0);
  if (a > limits.big_integer_digits) {
    out.end = ExpansionEnd::kSizeLimit;
    out.integer.clear();
    return;
  }
  if (a > 0) {
    rest *= power_of_ten(a);
    BigInteger digits;
    boost::multiprecision::divide_qr(BigInteger(rest), denominator, digits, rest);
    out.antiperiod = decimal_digits(digits);
    out.antiperiod.insert(0, a - out.antiperiod.size(), '0');
  }
  if (rest == 0) return;
  BigInteger multiples[10];
  for (unsigned k = 1; k < 10; ++k) multiples[k] = denominator * k;
  const BigInteger first = rest;
  const std::size_t most = long_division_limit(digit_count(denominator), limits);
  std::string& period = out.period;
  do {
    if (period.size() == most) {
      out.end = ExpansionEnd::kDigitLimit;
      return;
    }
    rest *= 10u;
    unsigned low = 0;
    unsigned high = 9;
    while (low < high) {
      const unsigned middle = (low + high + 1) / 2;
      if (multiples[middle] <= rest) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    if (low > 0) rest -= multiples[low];
    period.push_back(static_cast<char>('0' + low));
  } while (rest != first);
}

}  // namespace

std::size_t most_period_digits(std::size_t denominator_digits, const Limits& limits) {
  return denominator_digits <= kAlwaysWordDigits ? limits.period_digits
                                                 : long_division_limit(denominator_digits, limits);
}

DecimalExpansion decimal_expansion(std::string_view numerator, std::string_view denominator,
                                   const Limits& limits) {
  numerator = without_leading_zeros(numerator);
  denominator = without_leading_zeros(denominator);
  DecimalExpansion out;
  if (denominator.size() <= kAlwaysWordDigits + 1 && word_of(denominator) <= kMostWordDenominator) {
    const Word d = word_of(denominator);
    if (d == 0) {
      out.end = ExpansionEnd::kZeroDenominator;
      return out;
    }
    auto [integer, rest] = divide_by_word(numerator, d);
    out.integer = std::move(integer);
    if (rest != 0) expand_in_words(rest, d, limits.period_digits, out);
    return out;
  }
  if (std::max(numerator.size(), denominator.size()) > limits.big_integer_digits) {
    out.end = ExpansionEnd::kSizeLimit;
    return out;
  }
  BigInteger d = big_integer(denominator);
  BigInteger integer;
  BigInteger rest;
  boost::multiprecision::divide_qr(big_integer(numerator), d, integer, rest);
  out.integer = decimal_digits(integer);
  if (rest == 0) return out;
  // In lowest terms the denominator may fit a word after all, and the remainders shrink with it;
  // but the greatest common divisor of two long numbers would take most of the time an answer
  // has, and without it the expansion is the same, only slower for each digit.
  if (denominator.size() <= limits.big_integer_digits / 10) {
    const BigInteger divisor = boost::multiprecision::gcd(rest, d);
    rest /= divisor;
    d /= divisor;
  }
  if (d <= kMostWordDenominator) {
    expand_in_words(static_cast<Word>(rest), static_cast<Word>(d), limits.period_digits, out);
  } else {
    expand_in_big_integers(std::move(rest), d, limits, out);
  }
  return out;
}
