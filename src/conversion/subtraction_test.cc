#include "conversion/subtraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "conversion/scanning.h"
#include "test_support.h"

namespace {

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

// Only a space and a tab are blanks: every other control byte is a character of the text.
TEST(SkipBlanks, SpacesAndTabsOnly) {
  EXPECT_EQ(skip_blanks(" \t \t5", 0), 4u);
  EXPECT_EQ(skip_blanks("5  ", 1), 3u);
  EXPECT_EQ(skip_blanks("", 0), 0u);
  for (char other : {'\n', '\v', '\f', '\r', '\0', '5', '-'}) {
    EXPECT_EQ(skip_blanks(std::string(" \t") + other + " ", 0), 2u) << int(other);
  }
}

std::string difference_of(DecimalView whole, DecimalView head, std::size_t* pieces = nullptr) {
  std::string text;
  difference(whole, head, [&](std::string_view piece) {
    // A result is never held whole: it comes in pieces of at most 64 KiB.
    EXPECT_FALSE(piece.empty());
    EXPECT_LE(piece.size(), std::size_t{64} << 10);
    text.append(piece);
    if (pieces != nullptr) ++*pieces;
  });
  return text;
}

// `value` as its sign and digits, for the messages.
std::string text_of(DecimalView value) {
  return (value.negative ? "-" : "") + std::string(is_zero(value) ? "0" : value.digits);
}

struct DifferenceCase {
  DecimalView whole;
  DecimalView head;
  std::string difference;
};

// The head is the whole with digits taken off the end, as the fraction's two numbers are.
const DifferenceCase kDifferenceCases[] = {
    {{false, ""}, {false, ""}, "0"},
    {{false, "3"}, {false, ""}, "3"},
    {{true, "3"}, {false, ""}, "-3"},
    {{false, "123"}, {false, "12"}, "111"},
    {{false, "13"}, {false, "1"}, "12"},
    {{true, "53"}, {true, "5"}, "-48"},
    {{false, "999"}, {false, "99"}, "900"},
    {{false, "1000"}, {false, "100"}, "900"},
    {{false, "100"}, {false, "10"}, "90"},
    {{false, "10"}, {false, "1"}, "9"},
    {{false, "1"}, {false, ""}, "1"},
    {{false, "534567"}, {false, "534"}, "534033"},
    {{false, "1234567890123456789053"}, {false, "123456789012345678905"},
     "1111111101111111110148"},
    {{false, "100000000000000000000000"}, {false, "10000000000000000000000"},
     "90000000000000000000000"},
    {{false, "111111111111111111111111111111"}, {false, "11111111111111111111111111111"},
     "100000000000000000000000000000"},
};

TEST(Difference, IsExactForTheFractionsNumbers) {
  for (const DifferenceCase& c : kDifferenceCases) {
    EXPECT_EQ(difference_of(c.whole, c.head), c.difference)
        << text_of(c.whole) << " - " << text_of(c.head);
  }
}

TEST(Difference, OfAMillionDigitsBorrowsAllTheWay) {
  // 10^1000000 - 10^999999 is nine followed by 999,999 zeros; 10^1000000 - 1 borrows all the
  // way, across every piece, and loses its leading digit.
  const std::string power = "1" + std::string(1000000, '0');
  const DecimalView whole{false, power};
  std::size_t pieces = 0;
  EXPECT_EQ(difference_of(whole, {false, whole.digits.substr(0, 1000000)}, &pieces),
            "9" + std::string(999999, '0'));
  EXPECT_GT(pieces, 1u);
  EXPECT_EQ(difference_of(whole, {false, "1"}), std::string(1000000, '9'));
  EXPECT_EQ(difference_of({true, power}, {true, "1"}), "-" + std::string(1000000, '9'));
}

// A borrow runs through digits that are the same in both, which pass it on, across steps of 32
// digits and their edges: 5 followed by n threes and a 0, less n threes and a 1, is 5 * 10^(n+1)
// - 1, a 4 and n + 1 nines.
TEST(Difference, ABorrowPassesThroughEqualDigits) {
  for (std::size_t n : {30, 31, 32, 33, 63, 64, 65, 100}) {
    const std::string whole = "5" + std::string(n, '3') + "0";
    const std::string head = std::string(n, '3') + "1";
    EXPECT_EQ(difference_of({false, whole}, {false, head}), "4" + std::string(n + 1, '9')) << n;
  }
}

// Long results cross the edges of the pieces they go out in: borrows that run across an edge,
// and leading zeros that fill whole pieces.
TEST(Difference, AcrossThePiecesOfALongResult) {
  const std::size_t piece = std::size_t{64} * 1024;
  for (std::size_t size : {piece - 1, piece, piece + 1, 2 * piece, 3 * piece + 5}) {
    SCOPED_TRACE(size);
    const std::string power = "1" + std::string(size, '0');  // 10^size
    const std::string power_ten = power + "0";               // 10^(size + 1)
    EXPECT_EQ(difference_of({false, power}, {false, std::string_view(power).substr(0, size)}),
              "9" + std::string(size - 1, '0'));
    EXPECT_EQ(difference_of({false, power_ten}, {false, power}), "9" + std::string(size, '0'));
    // 10^size + 5 - 6: a borrow from the last digit through every zero.
    const std::string plus_five = "1" + std::string(size - 1, '0') + "5";
    EXPECT_EQ(difference_of({false, plus_five}, {false, "6"}), std::string(size, '9'));
    // Equal but for the last digit: every piece but the last is zeros.
    const std::string sevens_five = std::string(size, '7') + "5";
    const std::string sevens_zero = std::string(size, '7') + "0";
    EXPECT_EQ(difference_of({false, sevens_five}, {false, sevens_zero}), "5");
    EXPECT_EQ(difference_of({true, sevens_five}, {true, sevens_five}), "0");
  }
}

// Checks differences of random numbers modulo a prime, a route that shares nothing with the
// digit-by-digit subtraction: lengths around multiples of eight exercise the word-wide steps and
// their edges.
std::uint64_t modulo(DecimalView value, std::uint64_t prime) {
  const std::uint64_t rest = test_support::modulo(value.digits, prime);
  return value.negative ? (prime - rest) % prime : rest;
}

// Whether `text` is in plain decimal: "0", or digits without leading zeros with or without a
// "-" ahead.
bool is_plain_decimal(std::string_view text) {
  if (text == "0") return true;
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && text[0] != '0' &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

TEST(Difference, AgreesWithArithmeticModuloAPrime) {
  constexpr std::uint64_t kPrime = 1000000007;
  std::uint64_t state = 42;
  auto random = [&](std::uint64_t n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return (state >> 33) % n;
  };
  for (int round = 0; round < 30100; ++round) {
    const bool negative = random(3) == 0;
    std::string digits;
    // Short numbers, then some of a few 32-digit steps, then a hundred that span several of the
    // 64 KiB pieces a result goes out in.
    const std::uint64_t length = round < 20000   ? random(40)
                                 : round < 30000 ? random(160)
                                                 : 65536 * random(4) + random(64);
    for (std::uint64_t k = length; k > 0; --k) {
      // Runs of nines and zeros make long borrows.
      const std::uint64_t kind = random(4);
      digits += static_cast<char>(kind == 0 ? '9' : kind == 1 ? '0' : '0' + random(10));
    }
    digits.erase(0, digits.find_first_not_of('0'));
    const DecimalView whole{negative && !digits.empty(), digits};
    const std::string_view head_digits = whole.digits.substr(0, random(digits.size() + 1));
    const DecimalView head{negative && !head_digits.empty(), head_digits};
    const std::string d = difference_of(whole, head);
    ASSERT_TRUE(is_plain_decimal(d)) << "not in plain decimal: " << d;
    const bool below_zero = d[0] == '-';
    const DecimalView result{below_zero, std::string_view(d).substr(below_zero ? 1 : 0)};
    ASSERT_EQ(modulo(result, kPrime),
              (modulo(whole, kPrime) + kPrime - modulo(head, kPrime)) % kPrime)
        << text_of(whole) << " - " << text_of(head) << " = " << d;
  }
}

}  // namespace
