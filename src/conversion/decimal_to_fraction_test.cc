#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"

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
  return (value.negative ? "-" : "") + std::string(value.digits);
}

TEST(Fraction, ValuesOfTheComponentTexts) {
  for (const FractionCase& c : kFractionCases) {
    SCOPED_TRACE(c.integer + "|" + c.antiper + "|" + c.period);
    std::string storage;
    const Fraction fraction = make_fraction(c.integer, c.antiper, c.period, storage);
    EXPECT_EQ(signed_digits(fraction.val_tutto), c.val_tutto);
    EXPECT_EQ(signed_digits(fraction.val_sott), c.val_sott);
    EXPECT_EQ(digits_of(fraction.val_denom), c.val_denom);
    EXPECT_EQ(fraction.has_period, c.has_period);
  }
}

// Joined in place in the number text, the values are those of the three component texts joined:
// the text's own zero integer part stands for the fallback "0" or "-0", and nothing for the
// fallback " ".
TEST(Fraction, JoinedInPlaceAsFromTheComponents) {
  for (const char* numero : {"5.34(567)", "1.2(3)", "5", "5.", ".5", "-.5", "+.5", "-0.5", "00.5",
                             "-5.(3)", "0.(3)", ".(3)", "-.(3)", "1.5(0)", "2.(00)", "5.3(",
                             "5.3()", "5.3(4", " +12.3(4)", "\t-0012.30(045)", "", "-", "+",
                             ".", ".(", "00"}) {
    SCOPED_TRACE('"' + std::string(numero) + '"');
    ASSERT_TRUE(is_well_formed(numero));
    std::string storage;
    const Fraction joined = make_fraction(intero(numero), antiperiodo(numero), periodo(numero), storage);
    std::string line = numero;
    const Fraction in_place = fraction_in_place(&line[0], read_shape(line));
    EXPECT_EQ(signed_digits(in_place.val_tutto), signed_digits(joined.val_tutto));
    EXPECT_EQ(signed_digits(in_place.val_sott), signed_digits(joined.val_sott));
    EXPECT_EQ(digits_of(in_place.val_denom), digits_of(joined.val_denom));
    EXPECT_EQ(in_place.has_period, joined.has_period);
  }
}

}  // namespace
