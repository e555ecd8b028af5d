// Whole numbers of any size, from a library made for them: GNU MP where the build has it,
// Boost.Multiprecision's own portable integer elsewhere (the Windows build and the page). The
// code above it is the same for both; CMake chooses.
#ifndef FRAZIONE_CONVERSION_BIG_INTEGER_H_
#define FRAZIONE_CONVERSION_BIG_INTEGER_H_

#include <cstddef>
#include <string>
#include <string_view>

#if defined(FRAZIONE_GMP)
#include <boost/multiprecision/gmp.hpp>
// Without expression templates, as Boost's own integer is: every operation gives a value.
using BigInteger = boost::multiprecision::number<boost::multiprecision::gmp_int,
                                                 boost::multiprecision::et_off>;
using BigRational = boost::multiprecision::number<boost::multiprecision::gmp_rational,
                                                  boost::multiprecision::et_off>;
#else
// GCC 12 takes a copy inside Boost 1.81's cpp_int, once inlined, for one that reads past the end
// of its buffer (-Warray-bounds, -Wstringop-overread: known false positives of that compiler):
// the warnings are Boost's, not ours, and are off for its header alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
using BigInteger = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;
#endif

/// Has the big integers call `end_program` when memory runs out. GNU MP can neither return a
/// failure nor be unwound through, so `end_program` must end the program and not return; the
/// portable integers throw std::bad_alloc as the rest of the program does, and never call it.
/// Called once, before the first big integer is made.
void set_big_integer_memory_exhausted(void (*end_program)());

/// The value of `digits`, a text of the digits 0 to 9 alone (the empty text is zero).
BigInteger big_integer(std::string_view digits);

/// `value`, which is not negative, in plain decimal: "0" for zero.
std::string decimal_digits(const BigInteger& value);

/// `value` in plain decimal, a "-" ahead of a negative one.
std::string signed_decimal_digits(const BigInteger& value);

/// How many decimal digits `value`'s magnitude has, from its bits: the true count or one more.
/// Zero has one.
std::size_t digit_estimate(const BigInteger& value);

/// 10 to the power `exponent`.
BigInteger power_of_ten(std::size_t exponent);

#endif  // FRAZIONE_CONVERSION_BIG_INTEGER_H_
