#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "test_support.h"

namespace {

using test_support::fraction_of;
using test_support::numerator_of;

std::string digits_of(Denominator denominator) {
  return test_support::denominator_digits(denominator.nines, denominator.zeros);
}

// A term as its sign and digits, whichever way it is held: "0" for zero, and "-0" for a zero
// that is wrongly negative.
std::string term_text(const Term& term) {
  const std::string sign = term.negative ? "-" : "";
  if (term.is_zero()) return sign + "0";
  return sign + (term.in_word ? std::to_string(term.word) : std::string(term.digits));
}

struct DenominatorCase {
  std::size_t antiperiod_digits;
  std::size_t period_digits;
  bool has_period;
  std::string val_denom;
};

const DenominatorCase kDenominatorCases[] = {
    {1, 1, true, "90"},
    {0, 1, true, "9"},
    {2, 1, true, "900"},
    {1, 0, false, "10"},
    {2, 0, false, "100"},
    {0, 0, false, "1"},
    {1, 1, false, "10"},  // a period of zeros is none
    {0, 2, false, "1"},
    {2, 3, true, "99900"},
    {0, 2, true, "99"},
    {9, 1, true, "9000000000"},
    {10, 0, false, "10000000000"},
};

TEST(Denominator, NinesForThePeriodZerosForTheAntiperiod) {
  for (const DenominatorCase& c : kDenominatorCases) {
    EXPECT_EQ(digits_of(denominatore(c.antiperiod_digits, c.period_digits, c.has_period)),
              c.val_denom)
        << c.antiperiod_digits << ' ' << c.period_digits << ' ' << c.has_period;
  }
}

// Both routes, the short one in words and the joined one, whatever the length.
TEST(HasPeriod, OnlyWhenThePeriodHasAValue) {
  for (bool joined : {false, true}) {
    SCOPED_TRACE(joined ? "joined" : "as the program makes it");
    std::string storage;
    for (const char* numero : {"1.(3)", "1.(03)", "1.(0000000000000000000001)", "1.(9)", "-.(9"}) {
      EXPECT_TRUE(fraction_of(numero, storage, joined).has_period) << '"' << numero << '"';
    }
    for (const char* numero : {"1", "1.5", "1.", "1.(", "1.()", "1.(0)", "1.(000)",
                               "1.5(000000000000000000000000000000)"}) {
      EXPECT_FALSE(fraction_of(numero, storage, joined).has_period) << '"' << numero << '"';
    }
  }
}

// The fraction of a number text: its components, as the splitters give them, each term as its
// sign and digits, the denominator's digits and the numerator as `write_numerator` writes it.
struct FractionCase {
  std::string numero;
  std::string integer, antiper, period;
  std::string val_tutto, val_sott, val_denom, numerator;
  bool has_period;
};

const FractionCase kFractionCases[] = {
    {"5.34(567)", "5", "34", "567", "534567", "534", "99900", "534033", true},
    {"0.(3)", "0", "", "3", "3", "0", "9", "3", true},
    {"-5.(3)", "-5", "", "3", "-53", "-5", "9", "-48", true},
    // A zero has no sign, but the integer text keeps its minus.
    {"-0.(3)", "-0", "", "3", "-3", "0", "9", "-3", true},
    {"-.(3)", "-0", "", "3", "-3", "0", "9", "-3", true},
    {"-0.0", "-0", "0", " ", "0", "0", "10", "0", false},
    // Fallbacks add nothing.
    {"5", "5", " ", " ", "5", "5", "1", "5", false},
    {"5.", "5", "", " ", "5", "5", "1", "5", false},
    {"", "0", " ", " ", "0", "0", "1", "0", false},
    {"-", "-0", " ", " ", "0", "0", "1", "0", false},
    // A period of zeros is none, and so is an empty one.
    {"1.5(0)", "1", "5", "0", "150", "15", "10", "15", false},
    {"1.2(", "1", "2", "", "12", "12", "10", "12", false},
    {"1.2()", "1", "2", "", "12", "12", "10", "12", false},
    // Leading zeros run into the period.
    {"0.00(7)", "0", "00", "7", "7", "0", "900", "7", true},
    {"  +12.3(4)", "  +12", "3", "4", "1234", "123", "90", "1111", true},
    {"\t-0012.30(045)", "\t-0012", "30", "045", "-1230045", "-1230", "99900", "-1228815", true},
    // The most digits that 64 bits hold, and more: the long ones are joined in place, and their
    // components still read as typed.
    {"999999999.(9999999999)", "999999999", "", "9999999999", "9999999999999999999", "999999999",
     "9999999999", "9999999999000000000", true},
    {"18446744073709551616", "18446744073709551616", " ", " ", "18446744073709551616",
     "18446744073709551616", "1", "18446744073709551616", false},
    {"-1844674407.370955161(6)", "-1844674407", "370955161", "6", "-18446744073709551616",
     "-1844674407370955161", "9000000000", "-16602069666338596455", true},
    {"12345678901234567890.1(2)", "12345678901234567890", "1", "2", "1234567890123456789012",
     "123456789012345678901", "90", "1111111101111111110111", true},
    {"-0000000000000000000.5", "-0", "5", " ", "-5", "-5", "10", "-5", false},
    {"0.(0000000000000000000001)", "0", "", "0000000000000000000001", "1", "0",
     std::string(22, '9'), "1", true},
};

TEST(Fraction, ValuesOfTheNumberText) {
  for (bool joined : {false, true}) {
    for (const FractionCase& c : kFractionCases) {
      SCOPED_TRACE('"' + c.numero + (joined ? "\" joined" : "\""));
      ASSERT_TRUE(is_well_formed(c.numero));
      std::string storage;
      const Fraction fraction = fraction_of(c.numero, storage, joined);
      EXPECT_EQ(fraction.integer, c.integer);
      EXPECT_EQ(fraction.antiper, c.antiper);
      EXPECT_EQ(fraction.period, c.period);
      EXPECT_EQ(term_text(fraction.val_tutto), c.val_tutto);
      EXPECT_EQ(term_text(fraction.val_sott), c.val_sott);
      EXPECT_EQ(digits_of(fraction.val_denom), c.val_denom);
      EXPECT_EQ(numerator_of(fraction), c.numerator);
      EXPECT_EQ(fraction.has_period, c.has_period);
    }
  }
}

// The short route reads into words what the joined route reads as digits: the two give the same
// fraction for every short number.
void expect_same_by_both_routes(const std::string& numero) {
  SCOPED_TRACE('"' + numero + '"');
  ASSERT_TRUE(is_well_formed(numero));
  std::string word_storage;
  std::string joined_storage;
  const Fraction in_words = fraction_of(numero, word_storage);
  const Fraction joined = fraction_of(numero, joined_storage, true);
  // Else the two routes would be one.
  EXPECT_TRUE(in_words.val_tutto.in_word);
  EXPECT_TRUE(in_words.val_sott.in_word);
  EXPECT_EQ(numerator_of(in_words), numerator_of(joined));
  EXPECT_EQ(term_text(in_words.val_tutto), term_text(joined.val_tutto));
  EXPECT_EQ(term_text(in_words.val_sott), term_text(joined.val_sott));
  EXPECT_EQ(digits_of(in_words.val_denom), digits_of(joined.val_denom));
  EXPECT_EQ(in_words.has_period, joined.has_period);
  EXPECT_EQ(in_words.integer, joined.integer);
  EXPECT_EQ(in_words.antiper, joined.antiper);
  EXPECT_EQ(in_words.period, joined.period);
  // A short number's text is read where it stands, and left as typed.
  EXPECT_EQ(word_storage, numero);
}

TEST(Fraction, InWordsAsJoinedInPlace) {
  for (const char* numero :
       {"5.34(567)", "1.2(3)", "5", "5.", ".5", "-.5", "+.5", "-0.5", "00.5", "-5.(3)", "0.(3)",
        ".(3)", "-.(3)", "1.5(0)", "2.(00)", "5.3(", "5.3()", "5.3(4", " +12.3(4)",
        "\t-0012.30(045)", "", "-", "+", ".", ".(", "00", "-0", "1.(9)", " \t 7.(142857)",
        "1234567890123456789", "9999999999999999999", "-9999999999999999999",
        "+0000000000000000001", "999999999.(9999999999)", "-.(9999999999999999999)",
        "0.00000000000000001(9)", "-184467440.3709551615"}) {
    expect_same_by_both_routes(numero);
  }
}

// Nineteen nines, the largest short number, cut into an integer part, an antiperiod and a period
// in every way, with and without a minus: no cut carries a word past its top.
TEST(Fraction, InWordsAsJoinedInPlaceForEveryCutOfNineteenNines) {
  constexpr std::size_t kDigits = 19;
  for (const char* sign : {"", "-"}) {
    for (std::size_t integer = 0; integer <= kDigits; ++integer) {
      for (std::size_t antiper = 0; integer + antiper <= kDigits; ++antiper) {
        const std::size_t period = kDigits - integer - antiper;
        std::string numero = sign + std::string(integer, '9') + "." + std::string(antiper, '9');
        if (period > 0) numero += "(" + std::string(period, '9') + ")";
        expect_same_by_both_routes(numero);
      }
    }
  }
}

}  // namespace
