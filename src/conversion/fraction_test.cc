#include "conversion/fraction.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/split.h"

namespace {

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
    EXPECT_EQ(denominatore(c.antiper, c.period), c.val_denom)
        << '"' << c.antiper << "\" \"" << c.period << '"';
  }
}

TEST(PeriodPresent, OnlyWhenThePeriodHasAValue) {
  EXPECT_TRUE(periodo_presente("3"));
  EXPECT_TRUE(periodo_presente("03"));
  EXPECT_TRUE(periodo_presente("0000000000000000000001"));
  EXPECT_FALSE(periodo_presente(""));
  EXPECT_FALSE(periodo_presente(" "));
  EXPECT_FALSE(periodo_presente("0"));
  EXPECT_FALSE(periodo_presente("000"));
}

std::string riga_di(std::string_view numero) {
  const Frazione frazione(intero(numero), antiperiodo(numero), periodo(numero));
  return riga_frazione(frazione).testo();
}

struct LineCase {
  std::string numero;
  std::string riga;  // behind the line's two leading line feeds
};

const LineCase kLineCases[] = {
    {"1.2(3)", "Frazione generatrice = (123-12)/90 = 111/90"},
    {"0.(3)", "Frazione generatrice = (3-0)/9 = 3/9"},
    {"1.(3)", "Frazione generatrice = (13-1)/9 = 12/9"},
    {"2.(03)", "Frazione generatrice = (203-2)/99 = 201/99"},
    {"0.(9)", "Frazione generatrice = (9-0)/9 = 9/9"},
    {"1.25", "Frazione generatrice = (125)/100"},
    {".5", "Frazione generatrice = (5)/10"},
    {"5", "Frazione generatrice = (5)/1"},
    {"5.", "Frazione generatrice = (5)/1"},
    {"1.2()", "Frazione generatrice = (12)/10"},
    {"1.2(", "Frazione generatrice = (12)/10"},
    {"-5.(3)", "Frazione generatrice = (-53--5)/9 = -48/9"},
    {"-5.3", "Frazione generatrice = (-53)/10"},
    {"5.34(567)", "Frazione generatrice = (534567-534)/99900 = 534033/99900"},
    {"", "Frazione generatrice = (0)/1"},
    {"+5.3", "Frazione generatrice = (53)/10"},
    {" 5.3", "Frazione generatrice = (53)/10"},
    {"05.30", "Frazione generatrice = (530)/100"},
    // A zero integer part keeps its sign.
    {"-0.5", "Frazione generatrice = (-5)/10"},
    {"-0.(3)", "Frazione generatrice = (-3-0)/9 = -3/9"},
    {"-.(3)", "Frazione generatrice = (-3-0)/9 = -3/9"},
    {"-0", "Frazione generatrice = (0)/1"},
    // A period of zeros is no period, and its zeros do not reach the numerator.
    {"1.5(0)", "Frazione generatrice = (15)/10"},
    {"2.(00)", "Frazione generatrice = (2)/1"},
    // Past 32 and 64 bits every digit is kept.
    {"99999999999", "Frazione generatrice = (99999999999)/1"},
    {"2147483648.1", "Frazione generatrice = (21474836481)/10"},
    {"12345678901234567890.5(3)",
     "Frazione generatrice = (1234567890123456789053-123456789012345678905)/90 = "
     "1111111101111111110148/90"},
    {"-12345678901234567890123.45(6789)",
     "Frazione generatrice = (-12345678901234567890123456789--1234567890123456789012345)/999900 = "
     "-12344444333344444433334444444/999900"},
    {"0.1234567890(1)",
     "Frazione generatrice = (12345678901-1234567890)/90000000000 = 11111111011/90000000000"},
};

TEST(FractionLine, WorkedLines) {
  for (const LineCase& c : kLineCases) {
    EXPECT_EQ(riga_di(c.numero), "\n\n" + c.riga) << '"' << c.numero << '"';
  }
}

TEST(FractionValues, JoinTheComponentTexts) {
  const Frazione frazione("5", "34", "567");
  EXPECT_EQ(frazione.tutto, "534567");
  EXPECT_EQ(frazione.sott, "534");
  EXPECT_EQ(frazione.val_denom, "99900");
  EXPECT_TRUE(frazione.con_periodo);
  EXPECT_EQ(frazione.numeratore, "534033");
}

TEST(FractionValues, FallbacksAddNothingToTheValues) {
  const Frazione frazione("5", " ", " ");
  EXPECT_EQ(frazione.tutto, "5  ");
  EXPECT_EQ(frazione.sott, "5 ");
  EXPECT_EQ(testo_decimale(frazione.val_tutto), "5");
  EXPECT_EQ(testo_decimale(frazione.val_sott), "5");
  EXPECT_FALSE(frazione.con_periodo);
}

TEST(FractionLine, PiecesOfALongNumberAreViewsNotCopies) {
  const std::string numero = "3." + std::string(1000, '1') + "(" + std::string(1000, '7') + ")";
  const Frazione frazione(intero(numero), antiperiodo(numero), periodo(numero));
  const Pezzi pezzi = riga_frazione(frazione);
  bool vista_di_tutto = false;
  for (std::string_view pezzo : pezzi) {
    vista_di_tutto |= pezzo.data() == frazione.tutto.data();
  }
  EXPECT_TRUE(vista_di_tutto);
  EXPECT_EQ(frazione.val_denom, std::string(1000, '9') + std::string(1000, '0'));
}

}  // namespace
