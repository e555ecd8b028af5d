#include "conversion/big_integer.h"

BigInteger big_integer(std::string_view digits) {
  // Boost reads a leading zero as the start of an octal number.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  // Both back ends read a text that ends with a NUL.
  return BigInteger(std::string(digits.substr(first)));
}

std::string decimal_digits(const BigInteger& value) { return value.str(); }

BigInteger power_of_ten(std::size_t exponent) {
  return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}
