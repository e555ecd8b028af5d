/*
 * Checks decimal reading and exact subtraction through text: inputs go through valore_decimale,
 * and results are compared with expected digits. Fixed tables cover signs, stopping points and
 * borrows, while one very long case stresses borrowing. A last test generates pseudo-random pairs
 * and checks each result by remainder, so it needs no table of answers.
 */
#include "conversion/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct ValueCase {
  std::string testo;
  std::string valore;  // as testo_decimale writes it
};

// One sign at most is accepted, and it must touch the digits: "--5" and "- 5" both give 0. Reading
// stops at the first other character, so "0x1A" gives 0.
const ValueCase kValueCases[] = {
    {"", "0"},
    {"0", "0"},
    {"000", "0"},
    {"-0", "0"},
    {"+0", "0"},
    {"42", "42"},
    {"0042", "42"},
    {"-0042", "-42"},
    {"+7", "7"},
    {" \t\n\v\f\r-12", "-12"},
    {"12abc", "12"},
    {"12 34", "12"},
    {"1.5", "1"},
    {"5(3)", "5"},
    {"abc", "0"},
    {"0x1A", "0"},
    {"--5", "0"},
    {"+-5", "0"},
    {"- 5", "0"},
    {" ", "0"},
    {"2147483648", "2147483648"},
    {"-2147483649", "-2147483649"},
    {"123456789012345678901234567890", "123456789012345678901234567890"},
};

TEST(DecimalValue, ReadsSignAndEveryDigit) {
  for (const ValueCase& c : kValueCases) {
    EXPECT_EQ(testo_decimale(valore_decimale(c.testo)), c.valore) << '"' << c.testo << '"';
  }
}

TEST(DecimalValue, ViewsTheDigitsOfItsText) {
  const std::string testo = "  -0012x";
  const Decimale valore = valore_decimale(testo);
  EXPECT_TRUE(valore.negativo);
  EXPECT_EQ(valore.cifre, "12");
  // Two spaces, the minus and two zeros come before the value, so the view must start at offset 5
  // of the same buffer; a copy of the digits would fail here.
  EXPECT_EQ(valore.cifre.data(), testo.data() + 5);
}

TEST(DecimalValue, ZeroIsNeverNegative) {
  EXPECT_FALSE(valore_decimale("-000").negativo);
  EXPECT_TRUE(e_zero(valore_decimale("-000")));
  EXPECT_FALSE(e_zero(valore_decimale("-001")));
}

struct DifferenceCase {
  std::string a;
  std::string b;
  std::string a_meno_b;
};

// Opposite signs turn the subtraction into an addition, which can lengthen the result: 99 - (-1)
// carries into a third digit.
const DifferenceCase kDifferenceCases[] = {
    {"5", "3", "2"},
    {"3", "5", "-2"},
    {"-3", "5", "-8"},
    {"3", "-5", "8"},
    {"-5", "-3", "-2"},
    {"-3", "-5", "2"},
    {"0", "0", "0"},
    {"0", "7", "-7"},
    {"0", "-7", "7"},
    {"7", "0", "7"},
    {"-7", "0", "-7"},
    {"999", "999", "0"},
    {"-999", "-999", "0"},
    {"1000", "1", "999"},
    {"1000", "999", "1"},
    {"123", "12", "111"},
    {"-53", "-5", "-48"},
    {"534567", "534", "534033"},
    {"99", "-1", "100"},
    {"-99", "1", "-100"},
    {"100000000000000000000", "1", "99999999999999999999"},
    {"99999999999999999999", "-1", "100000000000000000000"},
    {"1234567890123456789053", "123456789012345678905", "1111111101111111110148"},
    {"111111111111111111111111111111", "99999999999999999999999999999",
     "11111111111111111111111111112"},
};

TEST(Difference, IsExactForEverySignAndSize) {
  for (const DifferenceCase& c : kDifferenceCases) {
    EXPECT_EQ(differenza(valore_decimale(c.a), valore_decimale(c.b)), c.a_meno_b)
        << c.a << " - " << c.b;
  }
}

TEST(Difference, OfAMillionDigitsBorrowsAllTheWay) {
  // 10^1000000 - 1 is a million nines: the borrow runs through every digit.
  const std::string potenza = "1" + std::string(1000000, '0');
  EXPECT_EQ(differenza(valore_decimale(potenza), valore_decimale("1")), std::string(1000000, '9'));
}

}  // namespace

namespace {

// Checks differences of random numbers modulo a prime, a route that shares nothing with the
// digit-by-digit subtraction: lengths around multiples of eight exercise the word-wide steps and
// their edges.
std::uint64_t modulo(const std::string& testo, std::uint64_t primo) {
  const Decimale valore = valore_decimale(testo);
  std::uint64_t resto = 0;
  // Reducing at each digit keeps resto below primo, so with a prime near 10^9 the product by ten
  // stays far within 64 bits.
  for (char c : valore.cifre) resto = (resto * 10 + static_cast<std::uint64_t>(c - '0')) % primo;
  // A negative value maps to its non-negative remainder: -12 modulo 7 gives 7 - 5 = 2. The outer
  // reduction turns primo itself into 0 when resto is 0.
  return valore.negativo ? (primo - resto) % primo : resto;
}

TEST(Difference, AgreesWithArithmeticModuloAPrime) {
  constexpr std::uint64_t kPrimo = 1000000007;
  // The fixed seed repeats the same cases on every run, so a failure can be reproduced.
  std::uint64_t stato = 42;
  auto casuale = [&](std::uint64_t n) {
    stato = stato * 6364136223846793005u + 1442695040888963407u;
    // The upper 31 bits are used because the low bits of such a generator repeat quickly; n must
    // not be zero.
    return (stato >> 33) % n;
  };
  auto numero = [&](std::size_t cifre) {
    std::string testo = casuale(3) == 0 ? "-" : "";
    for (std::size_t k = 0; k < cifre; ++k) {
      // Runs of nines and zeros make long borrows.
      const std::uint64_t tipo = casuale(4);
      testo += static_cast<char>(tipo == 0 ? '9' : tipo == 1 ? '0' : '0' + casuale(10));
    }
    return testo;
  };
  for (int prova = 0; prova < 20000; ++prova) {
    const std::string a = numero(casuale(40));
    // Half the time b is a prefix of a, sign included, such as "-5" from "-53"; an empty prefix or
    // a lone "-" reads as zero.
    const std::string b = casuale(2) != 0 ? a.substr(0, casuale(a.size() + 1)) : numero(casuale(40));
    const std::string d = differenza(valore_decimale(a), valore_decimale(b));
    // The remainder cannot see leading zeros or "-0", so rereading and rewriting must reproduce
    // the text.
    ASSERT_EQ(d, testo_decimale(valore_decimale(d))) << "not in plain decimal: " << d;
    // Adding kPrimo first keeps the unsigned subtraction from wrapping when b's remainder is the
    // larger.
    ASSERT_EQ(modulo(d, kPrimo), (modulo(a, kPrimo) + kPrimo - modulo(b, kPrimo)) % kPrimo)
        << a << " - " << b << " = " << d;
  }
}

}  // namespace
