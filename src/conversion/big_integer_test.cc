#include "conversion/big_integer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_support.h"

namespace {

using test_support::random_digits;

// Long numbers are read and written by halves: the halves' edges fall on powers of ten, and a
// half that starts with zeros keeps them. Every number comes back as it was, and its value is
// the one that a digit-by-digit reading gives, checked through arithmetic that needs no digits.
TEST(BigInteger, DigitsComeBackWhateverTheLength) {
  std::mt19937_64 random(20270101);
  std::vector<std::string> numbers = {"0", "7", "1" + std::string(18, '0'), std::string(19, '9'),
                                      "1" + std::string(19, '0'), std::string(20, '9')};
  for (const std::size_t size : {1999u, 2000u, 2001u, 2431u, 2432u, 2433u, 4865u, 9728u, 30000u}) {
    numbers.push_back(random_digits(random, size, size));
    numbers.back().front() = '3';
    // Zeros where the halves meet, and a power of ten less one.
    numbers.push_back("1" + std::string(size - 2, '0') + "1");
    numbers.push_back(std::string(size, '9'));
    numbers.push_back("5" + std::string(size - 1, '0'));
  }
  for (const std::string& number : numbers) {
    SCOPED_TRACE(number.size());
    const BigInteger value = big_integer(number);
    EXPECT_EQ(decimal_digits(value), number);
    EXPECT_EQ(big_integer("000" + number), value);
    // The last digit, and the number of digits by the powers of ten around it.
    EXPECT_EQ(static_cast<int>(value % 10), number.back() - '0');
    if (number != "0") {
      EXPECT_LE(power_of_ten(number.size() - 1), value);
      EXPECT_LT(value, power_of_ten(number.size()));
    }
  }
  EXPECT_EQ(big_integer(""), 0);
  EXPECT_EQ(big_integer("0000"), 0);
}

}  // namespace
