// Exact integers and rationals for the property tests, which work out again what the program
// states: Boost's, read from decimal digits.
#ifndef FRAZIONE_TESTS_EXACT_NUMBERS_H_
#define FRAZIONE_TESTS_EXACT_NUMBERS_H_

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <string>

namespace exact_numbers {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

/// Decimal digits, leading zeros and all (a cpp_int reads "0..." as octal); 0 for none.
inline Integer integer_of(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? Integer(0) : Integer(digits.substr(first));
}

inline Integer ten_to(std::size_t n) {
  Integer power = 1;
  for (std::size_t i = 0; i < n; ++i) power *= 10;
  return power;
}

}  // namespace exact_numbers

#endif  // FRAZIONE_TESTS_EXACT_NUMBERS_H_
