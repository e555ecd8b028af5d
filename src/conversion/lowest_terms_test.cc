#include "conversion/lowest_terms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conversion/big_integer.h"
#include "conversion/decimal_to_fraction.h"
#include "conversion/limits.h"
#include "conversion/word_arithmetic.h"
#include "test_support.h"

namespace {

using test_support::random_digits;
using test_support::repeated;

struct LowestTermsCase {
  const char* name;
  std::string numerator;  // the schoolbook numerator's magnitude
  std::string period;     // the period's digits, when the denominator has nines
  Denominator denominator;
  std::string reduced_numerator;
  std::string reduced_denominator;
  std::string divisor;
};

// Worked out by hand from the schoolbook fractions.
const LowestTermsCase kCases[] = {
    {"5.34(567)", "534033", "567", {3, 2}, "19779", "3700", "27"},
    {"1.2(93)", "1281", "93", {2, 1}, "427", "330", "3"},
    {"12.3(45)", "12222", "45", {2, 1}, "679", "55", "18"},
    {"1.2(3)", "111", "3", {1, 1}, "37", "30", "3"},
    {"0.(142857)", "142857", "142857", {6, 0}, "1", "7", "142857"},
    {"0.(3)", "3", "3", {1, 0}, "1", "3", "3"},
    {"0.(9)", "9", "9", {1, 0}, "1", "1", "9"},
    {"2.5", "25", "", {0, 1}, "5", "2", "5"},
    {"1.5(0), a zero period", "15", "", {0, 1}, "3", "2", "5"},
    {"0.125", "125", "", {0, 3}, "1", "8", "125"},
    {"3", "3", "", {0, 0}, "3", "1", "1"},
    {"0", "0", "", {0, 0}, "0", "1", "1"},
    {"0.000", "", "", {0, 3}, "0", "1", "1000"},
    {"leading zeros", "00042", "", {0, 2}, "21", "50", "2"},
    {"already lowest, 0.1", "1", "", {0, 1}, "1", "10", "1"},
    {"already lowest, 0.(1)", "1", "1", {1, 0}, "1", "9", "1"},
    {"already lowest, 0.58(3)", "525", "3", {1, 2}, "7", "12", "75"},
    // 0.(9999999999999999999): the divisor, 10^19 - 1, does not fit 32 bits.
    {"nineteen nines", "9999999999999999999", "9999999999999999999", {19, 0}, "1", "1",
     "9999999999999999999"},
    // A long antiperiod: twos and fives alone.
    {"0.(20 zeros)5", "5", "", {0, 21}, "1", "2" + std::string(20, '0'), "5"},
    {"1024 over 10^30", "1024", "", {0, 30}, "1", "9765625" + std::string(20, '0'), "1024"},
    {"0.(20 zeros)(3)", "3", "3", {1, 20}, "1", "3" + std::string(20, '0'), "3"},
    // Periods that are (10^p - 1)/7 and three times that: 1/7 and 3/7.
    {"0.(142857 x 1000)", repeated("142857", 1000), repeated("142857", 1000), {6000, 0}, "1",
     "7", repeated("142857", 1000)},
    {"0.(428571 x 1000)", repeated("428571", 1000), repeated("428571", 1000), {6000, 0}, "3",
     "7", repeated("142857", 1000)},
};

TEST(LowestTerms, WorkedCases) {
  for (const LowestTermsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<LowestTerms> reduced = lowest_terms(c.numerator, c.period, c.denominator);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->numerator, c.reduced_numerator);
    EXPECT_EQ(reduced->denominator, c.reduced_denominator);
    EXPECT_EQ(reduced->divisor, c.divisor);
  }
}

// With the size limit shrunk to a hundred digits: a number one digit over it gives nothing
// where a gcd of long numbers or a long antiperiod's twos and fives would be needed, and one at
// it is reduced.
TEST(LowestTerms, BeyondTheLimitGivesNothing) {
  Limits limits;
  limits.big_integer_digits = 100;
  const std::string over(101, '1');
  const std::string at(100, '1');
  // A long period: 1...1 over as many nines is 1/9.
  EXPECT_FALSE(lowest_terms(over, over, {over.size(), 0}, limits));
  const std::optional<LowestTerms> ninth = lowest_terms(at, at, {at.size(), 0}, limits);
  ASSERT_TRUE(ninth);
  EXPECT_EQ(ninth->numerator, "1");
  EXPECT_EQ(ninth->denominator, "9");
  EXPECT_EQ(ninth->divisor, at);
  // A long numerator over a long antiperiod: 1...1 is odd and ends in no five.
  EXPECT_FALSE(lowest_terms(over, "", {0, 30}, limits));
  const std::optional<LowestTerms> over_tens = lowest_terms(at, "", {0, 30}, limits);
  ASSERT_TRUE(over_tens);
  EXPECT_EQ(over_tens->numerator, at);
  EXPECT_EQ(over_tens->denominator, "1" + std::string(30, '0'));
  EXPECT_EQ(over_tens->divisor, "1");
  // An antiperiod longer than the limit: 5 / 10^100 is 1 / (2 10^99).
  EXPECT_FALSE(lowest_terms("5", "", {0, 101}, limits));
  const std::optional<LowestTerms> fifth = lowest_terms("5", "", {0, 100}, limits);
  ASSERT_TRUE(fifth);
  EXPECT_EQ(fifth->numerator, "1");
  EXPECT_EQ(fifth->denominator, "2" + std::string(99, '0'));
  EXPECT_EQ(fifth->divisor, "5");
  // Two numbers: the digit sum of 1...1, a hundred, is no multiple of three.
  EXPECT_FALSE(lowest_terms_of(over, "3" + std::string(30, '0'), limits));
  const std::optional<LowestTerms> two = lowest_terms_of(at, "3" + std::string(30, '0'), limits);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->numerator, at);
  EXPECT_EQ(two->denominator, "3" + std::string(30, '0'));
  EXPECT_EQ(two->divisor, "1");
  // A short period and antiperiod divide a numerator of any length in one pass.
  const std::optional<LowestTerms> long_numerator =
      lowest_terms("2" + over + "0", "", {0, 1}, limits);
  ASSERT_TRUE(long_numerator);
  EXPECT_EQ(long_numerator->numerator, "2" + over);
  EXPECT_EQ(long_numerator->denominator, "1");
  // So does a denominator that fits a word, given as such.
  const std::optional<LowestTerms> over_six =
      lowest_terms_of(std::string(over.size(), '3'), "6", limits);
  ASSERT_TRUE(over_six);
  EXPECT_EQ(over_six->numerator, over);
  EXPECT_EQ(over_six->denominator, "2");
  EXPECT_EQ(over_six->divisor, "3");
}

TEST(LowestTermsOf, TwoNumbers) {
  struct Case {
    std::string numerator, denominator, reduced_numerator, reduced_denominator, divisor;
  };
  const Case cases[] = {
      {"14", "24", "7", "12", "2"},
      {"19779", "3700", "19779", "3700", "1"},
      {"0", "5", "0", "1", "5"},
      {"007", "012", "7", "12", "1"},
      {"6", "3", "2", "1", "3"},
      {"1" + std::string(30, '0'), "4" + std::string(30, '0'), "1", "4",
       "1" + std::string(30, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numerator + "/" + c.denominator);
    const std::optional<LowestTerms> reduced = lowest_terms_of(c.numerator, c.denominator);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->numerator, c.reduced_numerator);
    EXPECT_EQ(reduced->denominator, c.reduced_denominator);
    EXPECT_EQ(reduced->divisor, c.divisor);
  }
}

TEST(BigInteger, LeadingZerosAreDecimal) {
  EXPECT_EQ(big_integer("0010"), 10);
  EXPECT_EQ(big_integer("000"), 0);
  EXPECT_EQ(big_integer(""), 0);
  EXPECT_EQ(decimal_digits(power_of_ten(3) - 1), "999");
}

TEST(DivideByWord, QuotientsAndRemainders) {
  using Result = std::pair<std::string, std::uint64_t>;
  EXPECT_EQ(divide_by_word("534033", 27), Result("19779", 0));
  EXPECT_EQ(divide_by_word("0", 7), Result("0", 0));
  EXPECT_EQ(divide_by_word("", 7), Result("0", 0));
  EXPECT_EQ(divide_by_word("4294967295", 4294967295u), Result("1", 0));
  EXPECT_EQ(divide_by_word(repeated("142857", 5), 142857), Result("1" + repeated("000001", 4), 0));
  EXPECT_EQ(divide_by_word("1" + std::string(27, '0'), 1000000000), Result("1" + std::string(18, '0'), 0));
  EXPECT_EQ(divide_by_word("100", 7), Result("14", 2));
  EXPECT_EQ(divide_by_word("18446744073709551615", 1844674407370955161u), Result("10", 5));
}

// Numbers of every shape, short and long, reduced by whichever route they take: the reduced
// fraction has the value of the schoolbook one, nothing more divides both terms, and the
// divisor is what they were divided by.
TEST(LowestTerms, EqualsTheSchoolbookFractionAndCannotBeReducedFurther) {
  std::mt19937_64 random(20261223);
  for (int round = 0; round < 400; ++round) {
    const std::size_t most = round % 4 == 0 ? 60 : 12;
    std::string number = random_digits(random, 0, most) + "." + random_digits(random, 0, most);
    if (round % 3 != 0) {
      std::string period = random_digits(random, 0, most);
      if (round % 7 == 0) period = repeated("142857", 1 + random() % 5);
      number += "(" + period + ")";
    }
    SCOPED_TRACE(number);
    std::string storage;
    const Fraction fraction = test_support::fraction_of(number, storage);
    const std::string numerator = test_support::numerator_of(fraction);
    const std::string period_digits = fraction.has_period ? std::string(fraction.period) : "";
    const std::optional<LowestTerms> reduced = lowest_terms(numerator, period_digits, fraction.val_denom);
    ASSERT_TRUE(reduced);
    const BigInteger n = big_integer(numerator);
    const BigInteger d = (fraction.has_period ? power_of_ten(fraction.val_denom.nines) - 1 : BigInteger(1)) *
                         power_of_ten(fraction.val_denom.zeros);
    const BigInteger rn = big_integer(reduced->numerator);
    const BigInteger rd = big_integer(reduced->denominator);
    EXPECT_EQ(n * rd, d * rn);
    EXPECT_EQ(boost::multiprecision::gcd(rn, rd), 1);
    EXPECT_EQ(rn * big_integer(reduced->divisor), n);
    EXPECT_EQ(rd * big_integer(reduced->divisor), d);
  }
}

}  // namespace
