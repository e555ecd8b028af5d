#include "conversion/fraction_to_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "conversion/big_integer.h"
#include "conversion/decimal_to_fraction.h"
#include "conversion/limits.h"
#include "conversion/lowest_terms.h"
#include "conversion/split.h"
#include "test_support.h"

namespace {

using test_support::random_digits;
using test_support::repeated;

// `value` in `width` digits, zeros ahead.
std::string padded(const BigInteger& value, std::size_t width) {
  std::string digits = decimal_digits(value);
  return std::string(width - digits.size(), '0') + digits;
}

struct ExpansionCase {
  std::string numerator, denominator;
  std::string integer, antiperiod, period;
};

// Worked out by hand by long division; the long ones from the rule that made them.
const ExpansionCase kCases[] = {
    {"7", "12", "0", "58", "3"},
    {"1", "3", "0", "", "3"},
    {"1", "6", "0", "1", "6"},
    {"1", "7", "0", "", "142857"},
    {"22", "7", "3", "", "142857"},
    {"5", "2", "2", "5", ""},
    {"6", "3", "2", "", ""},
    {"9", "9", "1", "", ""},
    {"0", "5", "0", "", ""},
    {"", "5", "0", "", ""},
    {"3", "4", "0", "75", ""},
    {"007", "012", "0", "58", "3"},
    {"14", "24", "0", "58", "3"},
    {"19779", "3700", "5", "34", "567"},
    {"534033", "99900", "5", "34", "567"},
    {"1", "81", "0", "", "012345679"},
    {"1", "28", "0", "03", "571428"},
    {"1", "1024", "0", "0009765625", ""},
    {"1", "1", "1", "", ""},
    {"1", "97", "0", "", padded((power_of_ten(96) - 1) / 97, 96)},
    // A numerator much longer than its word denominator.
    {std::string(40, '1'), "3", repeated("370", 13), "", "3"},
    {"1" + std::string(40, '0'), "3", std::string(40, '3'), "", "3"},
    // Remainders close to the top of a word, and just past a word.
    {"1", std::string(18, '9'), "0", "", std::string(17, '0') + "1"},
    {std::string(17, '9') + "8", std::string(18, '9'), "0", "", std::string(17, '9') + "8"},
    {std::string(18, '9') + "8", std::string(19, '9'), "0", "", std::string(18, '9') + "8"},
    // Long denominators: nines, twos, a power of ten with a three, and one that reduces to a word.
    {"1", std::string(30, '9'), "0", "", std::string(29, '0') + "1"},
    {"1", "1180591620717411303424", "0", padded(boost::multiprecision::pow(BigInteger(5), 70), 70),
     ""},
    {"1", "3" + std::string(25, '0'), "0", std::string(25, '0'), "3"},
    {"7" + std::string(30, '0'), "21" + std::string(30, '0'), "0", "", "3"},
    {"22" + std::string(30, '0'), "7" + std::string(30, '0'), "3", "", "142857"},
};

TEST(DecimalExpansion, WorkedCases) {
  for (const ExpansionCase& c : kCases) {
    SCOPED_TRACE(c.numerator + "/" + c.denominator);
    const DecimalExpansion decimal = decimal_expansion(c.numerator, c.denominator);
    EXPECT_EQ(decimal.end, ExpansionEnd::kProved);
    EXPECT_EQ(decimal.integer, c.integer);
    EXPECT_EQ(decimal.antiperiod, c.antiperiod);
    EXPECT_EQ(decimal.period, c.period);
  }
}

// The decimal in the program's notation, read back as a number: its schoolbook fraction in
// lowest terms.
LowestTerms schoolbook_in_lowest_terms(const DecimalExpansion& decimal) {
  std::string number = decimal.integer;
  if (!decimal.antiperiod.empty() || !decimal.period.empty()) number += '.' + decimal.antiperiod;
  if (!decimal.period.empty()) number += '(' + decimal.period + ')';
  EXPECT_TRUE(is_well_formed(number)) << number;
  std::string storage;
  const Fraction fraction = test_support::fraction_of(number, storage);
  const std::optional<LowestTerms> reduced =
      lowest_terms(test_support::numerator_of(fraction), fraction.has_period ? decimal.period : "",
                   fraction.val_denom);
  EXPECT_TRUE(reduced);
  return reduced.value_or(LowestTerms{});
}

// The decimal is the shortest: no period of nines, no shorter period, no antiperiod digit that
// the period could take over, no zero at the end of a decimal that ends.
void expect_shortest(const DecimalExpansion& decimal) {
  const std::string& period = decimal.period;
  const std::string& antiperiod = decimal.antiperiod;
  if (!period.empty()) {
    EXPECT_NE(period.find_first_not_of('9'), std::string::npos) << "a period of nines";
  }
  for (std::size_t p = 1; p < period.size(); ++p) {
    if (period.size() % p == 0) {
      EXPECT_NE(period, repeated(period.substr(0, p), period.size() / p));
    }
  }
  if (!antiperiod.empty() && !period.empty()) {
    EXPECT_NE(antiperiod.back(), period.back());
  }
  if (!antiperiod.empty() && period.empty()) {
    EXPECT_NE(antiperiod.back(), '0');
  }
}

// Random fractions of every size, with denominators rich in twos and fives and ones that reduce:
// the decimal, read back as a number, has the same fraction in lowest terms.
TEST(DecimalExpansion, ReadBackGivesTheSameFraction) {
  std::mt19937_64 random(20261224);
  for (int round = 0; round < 600; ++round) {
    std::string numerator = random_digits(random, 1, round % 5 == 0 ? 60 : 10);
    BigInteger denominator = big_integer(random_digits(random, 1, round % 3 == 0 ? 5 : 3)) + 1;
    if (round % 4 == 0) denominator <<= random() % 80;
    if (round % 6 == 0) denominator *= boost::multiprecision::pow(BigInteger(5), random() % 40);
    if (round % 10 == 0) {
      const BigInteger factor = big_integer(random_digits(random, 1, 30)) + 1;
      numerator = decimal_digits(big_integer(numerator) * factor);
      denominator *= factor;
    }
    const std::string denominator_digits = decimal_digits(denominator);
    SCOPED_TRACE(testing::Message() << numerator << '/' << denominator_digits);
    const DecimalExpansion decimal = decimal_expansion(numerator, denominator_digits);
    ASSERT_EQ(decimal.end, ExpansionEnd::kProved);
    expect_shortest(decimal);
    const LowestTerms read_back = schoolbook_in_lowest_terms(decimal);
    const std::optional<LowestTerms> given = lowest_terms_of(numerator, denominator_digits);
    ASSERT_TRUE(given);
    EXPECT_EQ(read_back.numerator, given->numerator);
    EXPECT_EQ(read_back.denominator, given->denominator);
  }
}

// Random decimals written in every form, the shortest or not (a period said twice, an antiperiod
// that ends as the period does, a period of nines, zeros at the end): their fraction in lowest
// terms, given back, gives the shortest form of the same number.
TEST(DecimalExpansion, AReducedDecimalGivenBackIsItsShortestForm) {
  std::mt19937_64 random(20261225);
  for (int round = 0; round < 600; ++round) {
    DecimalExpansion x;
    x.integer = random_digits(random, 1, round % 5 == 0 ? 40 : 4);
    x.antiperiod = round % 7 == 0 ? "" : random_digits(random, 1, round % 5 == 0 ? 30 : 4);
    if (round % 3 != 0) {
      x.period = random_digits(random, 1, round % 5 == 0 ? 25 : 4);
      if (round % 4 == 0) x.period += x.period;
      if (round % 6 == 0) x.antiperiod += x.period.back();
      if (round % 11 == 0) x.period = std::string(x.period.size(), '9');
    } else if (round % 2 == 0) {
      x.antiperiod += "00";
    }
    SCOPED_TRACE(x.integer + "." + x.antiperiod + "(" + x.period + ")");
    const LowestTerms reduced = schoolbook_in_lowest_terms(x);
    const DecimalExpansion back = decimal_expansion(reduced.numerator, reduced.denominator);
    ASSERT_EQ(back.end, ExpansionEnd::kProved);
    expect_shortest(back);
    const LowestTerms again = schoolbook_in_lowest_terms(back);
    EXPECT_EQ(again.numerator, reduced.numerator);
    EXPECT_EQ(again.denominator, reduced.denominator);
  }
}

// The decimal of n/d by the schoolbook's long division, one digit and one remainder at a time,
// the period stopped at `most` digits: the model the program's words must agree with.
DecimalExpansion long_division(std::uint64_t n, std::uint64_t d, std::size_t most) {
  DecimalExpansion out;
  out.integer = std::to_string(n / d);
  std::uint64_t rest = n % d;
  // The antiperiod has as many digits as the reduced denominator's larger exponent of 2 and 5;
  // past it the first remainder comes back.
  std::uint64_t reduced = d / std::gcd(rest, d);
  std::size_t twos = 0;
  std::size_t fives = 0;
  while (reduced % 2 == 0) reduced /= 2, ++twos;
  while (reduced % 5 == 0) reduced /= 5, ++fives;
  const std::size_t a = std::max(twos, fives);
  for (std::size_t i = 0; i < a && rest != 0; ++i) {
    rest *= 10;
    out.antiperiod += static_cast<char>('0' + rest / d);
    rest %= d;
  }
  if (rest == 0) return out;
  const std::uint64_t first = rest;
  do {
    if (out.period.size() == most) {
      out.end = ExpansionEnd::kDigitLimit;
      return out;
    }
    rest *= 10;
    out.period += static_cast<char>('0' + rest / d);
    rest %= d;
  } while (rest != first);
  return out;
}

// Many digits come of one division, as many as the word holds for the denominator, and the
// period may close anywhere among them: denominators at the edge of each width, with twos and
// fives and without, short periods closing at every place of a block, and the limit falling
// inside a block, at its end and on the digit where the period closes.
TEST(DecimalExpansion, DigitsByTheBlockAreTheLongDivisions) {
  std::vector<std::uint64_t> denominators = {3,   7,    11,   13,     17,      27, 37, 41,
                                             73,  81,   101,  137,    239,     271, 4649, 9091,
                                             333667, 1000193, 12, 28, 56, 70,   96, 6250};
  std::mt19937_64 random(20270101);
  for (std::uint64_t width = 1; width <= 19; ++width) {
    std::uint64_t power = 1;
    for (std::uint64_t i = 0; i < width; ++i) power *= 10;
    const std::uint64_t edge = UINT64_MAX / power;
    for (std::uint64_t d : {edge, edge + 1, edge - 1, edge / 2 * 2, edge / 5 * 5}) {
      if (d >= 2 && d <= UINT64_MAX / 10) denominators.push_back(d);
    }
  }
  for (int i = 0; i < 200; ++i) denominators.push_back(random() % (UINT64_MAX / 10) + 1);
  for (const std::uint64_t d : denominators) {
    for (const std::size_t most : {std::size_t{1}, std::size_t{5}, std::size_t{6}, std::size_t{12},
                                   std::size_t{13}, std::size_t{100}, std::size_t{997}}) {
      const std::uint64_t n = d % 7 == 0 ? d - 1 : random() % d;
      SCOPED_TRACE(testing::Message() << n << '/' << d << ", at most " << most);
      Limits limits;
      limits.period_digits = most;
      const DecimalExpansion expected = long_division(n, d, most);
      const DecimalExpansion decimal =
          decimal_expansion(std::to_string(n), std::to_string(d), limits);
      ASSERT_EQ(decimal.integer, expected.integer);
      ASSERT_EQ(decimal.antiperiod, expected.antiperiod);
      ASSERT_EQ(decimal.period, expected.period);
      ASSERT_EQ(decimal.end, expected.end);
    }
  }
}

// `digits` times `factor`, with `digits` as wide as the product: what stands ahead of them is
// left over in `carry`.
std::string times_word(std::string digits, std::uint64_t factor, std::uint64_t& carry) {
  carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const std::uint64_t product = static_cast<std::uint64_t>(*it - '0') * factor + carry;
    *it = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  return digits;
}

// Full-reptend primes: the period of 1/d has d - 1 digits, and 1/d = P/(10^p - 1) says that the
// period times d is p nines.
TEST(DecimalExpansion, LongPeriodsOfReciprocals) {
  for (std::uint64_t d : {1000193u, 10000103u}) {
    SCOPED_TRACE(d);
    const DecimalExpansion decimal = decimal_expansion("1", std::to_string(d));
    ASSERT_EQ(decimal.end, ExpansionEnd::kProved);
    EXPECT_EQ(decimal.integer, "0");
    EXPECT_EQ(decimal.antiperiod, "");
    ASSERT_EQ(decimal.period.size(), d - 1);
    std::uint64_t carry = 0;
    const std::string product = times_word(decimal.period, d, carry);
    EXPECT_EQ(carry, 0u);
    EXPECT_EQ(product.find_first_not_of('9'), std::string::npos);
  }
}

// Past its limit the decimal stops: the integer part and the antiperiod whole, the period's first
// digits only, all of them right.
TEST(DecimalExpansion, StopsAtTheLimit) {
  struct Case {
    std::string numerator, denominator;
    std::size_t most;
    std::string integer, antiperiod, period_start;
  };
  const Case cases[] = {
      {"1", "7", 5, "0", "", "14285"},
      {"22", "7", 5, "3", "", "14285"},
      {"1", "14", 3, "0", "0", "714"},
      {"1", "1000193", 1000, "0", "", "000000999807"},
      {"1", std::string(30, '9'), 29, "0", "", std::string(29, '0')},
      {"1", "7" + std::string(30, '0'), 2, "0", std::string(30, '0'), "14"},
      {"1", "3" + std::string(39, '0') + "1", 40, "0", "", std::string(40, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numerator + "/" + c.denominator);
    Limits limits;
    limits.period_digits = c.most;
    const DecimalExpansion decimal = decimal_expansion(c.numerator, c.denominator, limits);
    EXPECT_EQ(decimal.end, ExpansionEnd::kDigitLimit);
    EXPECT_EQ(decimal.integer, c.integer);
    EXPECT_EQ(decimal.antiperiod, c.antiperiod);
    EXPECT_EQ(decimal.period.size(), c.most);
    EXPECT_EQ(decimal.period.substr(0, c.period_start.size()), c.period_start);
  }
  // A period that closes at the limit is whole.
  Limits six;
  six.period_digits = 6;
  EXPECT_EQ(decimal_expansion("1", "7", six).end, ExpansionEnd::kProved);
  EXPECT_EQ(decimal_expansion("1", std::string(6, '9') + "7", six).end, ExpansionEnd::kDigitLimit);
}

// Denominators too long to reduce, past a tenth of the size limit, share a long factor
// X = 10^m + 1 with the numerator: 1/28 and 10/140, digit for digit.
TEST(DecimalExpansion, LongDenominatorsThatAreNotReduced) {
  Limits limits;
  limits.big_integer_digits = 1000;
  const std::size_t m = limits.big_integer_digits / 10 + 1;
  const DecimalExpansion by_28 = decimal_expansion(
      "1" + std::string(m - 1, '0') + "1", "28" + std::string(m - 2, '0') + "28", limits);
  EXPECT_EQ(by_28.end, ExpansionEnd::kProved);
  EXPECT_EQ(by_28.integer, "0");
  EXPECT_EQ(by_28.antiperiod, "03");
  EXPECT_EQ(by_28.period, "571428");
  const DecimalExpansion by_14 = decimal_expansion(
      "10" + std::string(m - 1, '0') + "10", "140" + std::string(m - 2, '0') + "140", limits);
  EXPECT_EQ(by_14.end, ExpansionEnd::kProved);
  EXPECT_EQ(by_14.integer, "0");
  EXPECT_EQ(by_14.antiperiod, "0");
  EXPECT_EQ(by_14.period, "714285");
}

TEST(DecimalExpansion, ZeroDenominator) {
  for (const char* denominator : {"0", "000", ""}) {
    const DecimalExpansion decimal = decimal_expansion("7", denominator);
    EXPECT_EQ(decimal.end, ExpansionEnd::kZeroDenominator);
    EXPECT_EQ(decimal.integer, "");
  }
}

TEST(DecimalExpansion, Limits) {
  // This build's limits: the long reciprocals come out whole, the limit falls as the
  // denominator grows, and a denominator as long as a term may be still gets digits.
  const Limits limits;
  EXPECT_GE(most_period_digits(8), 10'000'102u);
  EXPECT_GT(most_period_digits(100), most_period_digits(1000));
  EXPECT_GT(most_period_digits(limits.big_integer_digits), 0u);
  // A word denominator gets every period digit allowed, and a long one fewer as it grows.
  Limits shrunk;
  shrunk.period_digits = 1000;
  EXPECT_EQ(most_period_digits(8, shrunk), 1000u);
  EXPECT_EQ(most_period_digits(18, shrunk), 1000u);
  shrunk.long_division_budget = 100 * (100 + shrunk.digit_overhead);
  EXPECT_LE(most_period_digits(100, shrunk), 100u);
  EXPECT_GT(most_period_digits(100, shrunk), most_period_digits(1000, shrunk));
}

// With the size limit shrunk to a hundred digits, a term or an antiperiod one digit over it
// gives no digit at all, and one at it is computed; a word denominator has no size limit.
TEST(DecimalExpansion, SizeLimit) {
  Limits limits;
  limits.big_integer_digits = 100;
  // 3 10^99 / (3 10^20) is 10^79, and 3 / 10^99 has 99 digits behind the point.
  const std::string long_denominator = "3" + std::string(20, '0');
  const DecimalExpansion long_numerator =
      decimal_expansion("3" + std::string(100, '0'), long_denominator, limits);
  EXPECT_EQ(long_numerator.end, ExpansionEnd::kSizeLimit);
  EXPECT_EQ(long_numerator.integer, "");
  const DecimalExpansion at_numerator =
      decimal_expansion("3" + std::string(99, '0'), long_denominator, limits);
  EXPECT_EQ(at_numerator.end, ExpansionEnd::kProved);
  EXPECT_EQ(at_numerator.integer, "1" + std::string(79, '0'));
  EXPECT_EQ(at_numerator.antiperiod, "");
  EXPECT_EQ(at_numerator.period, "");
  const DecimalExpansion over_denominator =
      decimal_expansion("3", "1" + std::string(100, '0'), limits);
  EXPECT_EQ(over_denominator.end, ExpansionEnd::kSizeLimit);
  EXPECT_EQ(over_denominator.integer, "");
  const DecimalExpansion at_denominator =
      decimal_expansion("3", "1" + std::string(99, '0'), limits);
  EXPECT_EQ(at_denominator.end, ExpansionEnd::kProved);
  EXPECT_EQ(at_denominator.integer, "0");
  EXPECT_EQ(at_denominator.antiperiod, std::string(98, '0') + "3");
  EXPECT_EQ(at_denominator.period, "");
  // 1 / 2^101 has an antiperiod of 101 digits, 1 / 2^100 one of 100: 5^100 / 10^100.
  const BigInteger two = 2;
  const DecimalExpansion over_antiperiod =
      decimal_expansion("1", decimal_digits(boost::multiprecision::pow(two, 101)), limits);
  EXPECT_EQ(over_antiperiod.end, ExpansionEnd::kSizeLimit);
  EXPECT_EQ(over_antiperiod.integer, "");
  const DecimalExpansion at_antiperiod =
      decimal_expansion("1", decimal_digits(boost::multiprecision::pow(two, 100)), limits);
  EXPECT_EQ(at_antiperiod.end, ExpansionEnd::kProved);
  EXPECT_EQ(at_antiperiod.integer, "0");
  EXPECT_EQ(at_antiperiod.antiperiod, padded(boost::multiprecision::pow(BigInteger(5), 100), 100));
  EXPECT_EQ(at_antiperiod.period, "");
  // A word denominator: one pass over a numerator of any length.
  const DecimalExpansion over_word = decimal_expansion("3" + std::string(100, '0'), "3", limits);
  EXPECT_EQ(over_word.end, ExpansionEnd::kProved);
  EXPECT_EQ(over_word.integer, "1" + std::string(100, '0'));
  EXPECT_EQ(over_word.period, "");
  // And by default: the same limit, this build's.
  const std::string too_long(Limits{}.big_integer_digits + 1, '7');
  EXPECT_EQ(decimal_expansion(too_long, "3" + std::string(20, '1')).end, ExpansionEnd::kSizeLimit);
  EXPECT_EQ(decimal_expansion(too_long, "7").end, ExpansionEnd::kProved);
}

}  // namespace
