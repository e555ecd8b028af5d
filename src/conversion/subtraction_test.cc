#include "conversion/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "test_support.h"

namespace {

struct ValueCase {
  std::string text;
  bool negative;
  std::string digits;
};

const ValueCase kValueCases[] = {
    {"", false, ""},
    {"0", false, ""},
    {"000", false, ""},
    {"-0", false, ""},
    {"-000", false, ""},
    {"+0", false, ""},
    {"42", false, "42"},
    {"0042", false, "42"},
    {"-0042", true, "42"},
    {"-001", true, "1"},
    {"+7", false, "7"},
    {" \t\n\v\f\r-12", true, "12"},
    {"12abc", false, "12"},
    {"12 34", false, "12"},
    {"1.5", false, "1"},
    {"5(3)", false, "5"},
    {"abc", false, ""},
    {"0x1A", false, ""},
    {"--5", false, ""},
    {"+-5", false, ""},
    {"- 5", false, ""},
    {" ", false, ""},
    {"2147483648", false, "2147483648"},
    {"-2147483649", true, "2147483649"},
    {"000000000000000000000000000000001", false, "1"},
    {"123456789012345678901234567890", false, "123456789012345678901234567890"},
};

TEST(DecimalView, ReadsSignAndEveryDigit) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE('"' + c.text + '"');
    const DecimalView value = parse_decimal(c.text);
    EXPECT_EQ(value.negative, c.negative);
    EXPECT_EQ(value.digits, c.digits);
  }
}

// A long run of digits is scanned 64 and 8 bytes a step: its end is found wherever it falls
// against those steps, for every character that is not a digit, and from any start.
TEST(SkipDigits, FindsTheEndOfARunWhereverItFalls) {
  for (char stop : {'/', ':', '.', '(', ' ', '\0', '\x80', '\xff', '\xb0', '\xb9'}) {
    for (std::size_t end = 0; end <= 200; ++end) {
      std::string text(260, '7');
      text[end] = stop;
      for (std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{63}}) {
        if (from > end) continue;
        ASSERT_EQ(skip_digits(text, from), end) << "stop " << int(stop) << " from " << from;
      }
    }
  }
  EXPECT_EQ(skip_digits(std::string(300, '0'), 0), 300u);
  EXPECT_EQ(skip_digits("", 0), 0u);
}

TEST(SkipZeros, FindsTheFirstOtherCharacter) {
  for (std::size_t end = 0; end <= 40; ++end) {
    std::string text(50, '0');
    text[end] = '1';
    EXPECT_EQ(skip_zeros(text, 0), end);
  }
  EXPECT_EQ(skip_zeros("000", 0), 3u);
}

std::string difference_of(const std::string& whole, const std::string& head,
                          std::size_t* pieces = nullptr) {
  std::string text;
  difference(parse_decimal(whole), parse_decimal(head), [&](std::string_view piece) {
    EXPECT_FALSE(piece.empty());
    text.append(piece);
    if (pieces != nullptr) ++*pieces;
  });
  return text;
}

struct DifferenceCase {
  std::string whole;
  std::string head;
  std::string difference;
};

// The head is the whole with digits taken off the end, as the fraction's two numbers are.
const DifferenceCase kDifferenceCases[] = {
    {"0", "0", "0"},
    {"3", "0", "3"},
    {"-3", "-0", "-3"},
    {"123", "12", "111"},
    {"13", "1", "12"},
    {"-53", "-5", "-48"},
    {"999", "99", "900"},
    {"1000", "100", "900"},
    {"100", "10", "90"},
    {"10", "1", "9"},
    {"1", "", "1"},
    {"0003", "000", "3"},
    {"534567", "534", "534033"},
    {"1234567890123456789053", "123456789012345678905", "1111111101111111110148"},
    {"100000000000000000000000", "10000000000000000000000", "90000000000000000000000"},
    {"111111111111111111111111111111", "11111111111111111111111111111",
     "100000000000000000000000000000"},
};

TEST(Difference, IsExactForTheFractionsNumbers) {
  for (const DifferenceCase& c : kDifferenceCases) {
    EXPECT_EQ(difference_of(c.whole, c.head), c.difference) << c.whole << " - " << c.head;
  }
}

TEST(Difference, OfAMillionDigitsBorrowsAllTheWay) {
  // 10^1000000 - 10^999999 is nine followed by 999,999 zeros; 10^1000000 - 1 borrows all the
  // way, across every piece, and loses its leading digit.
  const std::string power = "1" + std::string(1000000, '0');
  std::size_t pieces = 0;
  EXPECT_EQ(difference_of(power, power.substr(0, 1000000), &pieces), "9" + std::string(999999, '0'));
  EXPECT_GT(pieces, 10u);
  EXPECT_EQ(difference_of(power, "1"), std::string(1000000, '9'));
  EXPECT_EQ(difference_of("-" + power, "-1"), "-" + std::string(1000000, '9'));
}

// Long results cross the edges of the pieces they go out in: borrows that run across an edge,
// and leading zeros that fill whole pieces.
TEST(Difference, AcrossThePiecesOfALongResult) {
  const std::size_t piece = std::size_t{64} * 1024;
  for (std::size_t size : {piece - 1, piece, piece + 1, 2 * piece, 3 * piece + 5}) {
    SCOPED_TRACE(size);
    const std::string power = "1" + std::string(size, '0');  // 10^size
    EXPECT_EQ(difference_of(power, power.substr(0, size)), "9" + std::string(size - 1, '0'));
    EXPECT_EQ(difference_of(power + "0", power), "9" + std::string(size, '0'));
    // 10^size + 5 - 6: a borrow from the last digit through every zero.
    EXPECT_EQ(difference_of("1" + std::string(size - 1, '0') + "5", "6"), std::string(size, '9'));
    // Equal but for the last digit: every piece but the last is zeros.
    EXPECT_EQ(difference_of(std::string(size, '7') + "5", std::string(size, '7') + "0"), "5");
    EXPECT_EQ(difference_of("-" + std::string(size, '7') + "5", "-" + std::string(size, '7') + "5"),
              "0");
  }
}

// Checks differences of random numbers modulo a prime, a route that shares nothing with the
// digit-by-digit subtraction: lengths around multiples of eight exercise the word-wide steps and
// their edges.
std::uint64_t modulo(const std::string& text, std::uint64_t prime) {
  const DecimalView value = parse_decimal(text);
  const std::uint64_t rest = test_support::modulo(value.digits, prime);
  return value.negative ? (prime - rest) % prime : rest;
}

TEST(Difference, AgreesWithArithmeticModuloAPrime) {
  constexpr std::uint64_t kPrime = 1000000007;
  std::uint64_t state = 42;
  auto random = [&](std::uint64_t n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return (state >> 33) % n;
  };
  for (int round = 0; round < 20100; ++round) {
    std::string whole = random(3) == 0 ? "-" : "";
    // Short numbers, then a hundred that span several of the 64 KiB pieces a result goes out in.
    const std::uint64_t length = round < 20000 ? random(40) : 65536 * random(4) + random(64);
    for (std::uint64_t k = length; k > 0; --k) {
      // Runs of nines and zeros make long borrows.
      const std::uint64_t kind = random(4);
      whole += static_cast<char>(kind == 0 ? '9' : kind == 1 ? '0' : '0' + random(10));
    }
    const std::string head = whole.substr(0, random(whole.size() + 1));
    const std::string d = difference_of(whole, head);
    const DecimalView value = parse_decimal(d);
    ASSERT_EQ(d, is_zero(value) ? "0" : (value.negative ? "-" : "") + std::string(value.digits))
        << "not in plain decimal: " << d;
    ASSERT_EQ(modulo(d, kPrime), (modulo(whole, kPrime) + kPrime - modulo(head, kPrime)) % kPrime)
        << whole << " - " << head << " = " << d;
  }
}

}  // namespace
