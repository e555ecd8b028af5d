/*
 * Runs tables of component texts through the denominator, the period test and `Fraction`, and
 * compares the results with digits written out by hand. A denominator comes as counts of nines and
 * zeros, so it is expanded to digits before it is compared; the other values are compared as a
 * sign and digits. Failure messages quote the texts or part them with bars, so that blanks and
 * empty texts can be told apart.
 */
#include "conversion/fraction.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

std::string digits_of(Denominator denominator) {
  return test_support::denominator_digits(denominator.nines, denominator.zeros);
}

struct DenominatorCase {
  std::string antiper;
  std::string period;
  std::string val_denom;
};

// "34" with "567" gives three nines, then two zeros: 99900. A period without value adds no nines,
// so "5" with "0" stays at 10, but the zero in "03" counts: 99.
const DenominatorCase kDenominatorCases[] = {
    {"2", "3", "90"},
    {"", "3", "9"},
    {"25", "7", "900"},
    {"2", "", "10"},
    {"25", " ", "100"},
    {" ", " ", "1"},
    {"", " ", "1"},
    {"5", "0", "10"},
    {"", "00", "1"},
    {"34", "567", "99900"},
    {"", "03", "99"},
    {"123456789", "1", "9000000000"},
    {"1234567890", " ", "10000000000"},
    // Only the antiperiod's first character is tested against the space.
    {"5 ", " ", "100"},
};

TEST(Denominator, NinesForThePeriodZerosForTheAntiperiod) {
  for (const DenominatorCase& c : kDenominatorCases) {
    EXPECT_EQ(digits_of(denominatore(c.antiper, c.period)), c.val_denom)
        << '"' << c.antiper << "\" \"" << c.period << '"';
  }
}

TEST(HasPeriod, OnlyWhenThePeriodHasAValue) {
  for (const char* period : {"3", "03", "0000000000000000000001", "9"}) {
    EXPECT_TRUE(has_period(period)) << '"' << period << '"';
  }
  for (const char* period : {"", " ", "0", "000"}) {
    EXPECT_FALSE(has_period(period)) << '"' << period << '"';
  }
}

// The values of the fraction, each as its sign and digits.
struct FractionCase {
  std::string integer, antiper, period;
  std::string val_tutto, val_sott, val_denom;
  bool has_period;
};

// In the first row 534567 - 534 = 534033, which over 99900 is 5.34(567).
const FractionCase kFractionCases[] = {
    {"5", "34", "567", "534567", "534", "99900", true},
    {"0", "", "3", "3", "", "9", true},
    {"-5", "", "3", "-53", "-5", "9", true},
    {"-0", "", "3", "-3", "", "9", true},       // a zero has no sign
    {"5", " ", " ", "5", "5", "1", false},      // fallbacks add nothing
    {"1", "5", "0", "150", "15", "10", false},  // a period of zeros is none
    {"1", "2", "", "12", "12", "10", false},
    {"0", "00", "7", "7", "", "900", true},     // leading zeros run into the period
    {"  +12", "3", "4", "1234", "123", "90", true},
};

std::string signed_digits(DecimalView value) {
  // Zero is expected as no digits at all, so an unsigned zero comes out as the empty text.
  return (value.negative ? "-" : "") + std::string(value.digits);
}

TEST(Fraction, ValuesOfTheComponentTexts) {
  for (const FractionCase& c : kFractionCases) {
    SCOPED_TRACE(c.integer + "|" + c.antiper + "|" + c.period);
    const Fraction fraction(c.integer, c.antiper, c.period);
    EXPECT_EQ(signed_digits(fraction.val_tutto), c.val_tutto);
    EXPECT_EQ(signed_digits(fraction.val_sott), c.val_sott);
    EXPECT_EQ(digits_of(fraction.val_denom), c.val_denom);
    EXPECT_EQ(fraction.has_period, c.has_period);
  }
}

}  // namespace
