// How far the program goes before it says that an answer is too long for it: every size limit in
// one value, which the dialogue hands to each computation and tests shrink.
#ifndef FRAZIONE_CONVERSION_LIMITS_H_
#define FRAZIONE_CONVERSION_LIMITS_H_

#include <cstddef>
#include <cstdint>

/// The most decimal digits that a whole number may have for a back end to take its greatest
/// common divisor with another of that size, or to divide by one digit after digit for a long
/// run, in about ten seconds: GNU MP's gcd is subquadratic, the portable one (Lehmer's)
/// quadratic. Measured with `-rs`, the longest answer being a fraction of two such numbers: with
/// GNU MP a period of 10^7 digits reduces in 11 to 14 s; with the portable integers a fraction of
/// two 600,000-digit numbers takes 9.0 s natively and 9.3 s under wine, and one of two
/// 300,000-digit numbers 8.0 s as the page's WebAssembly in Chromium. CMake writes these figures
/// into the man page, and a test holds the README's to them.
inline constexpr std::size_t kGmpMostDigits = 10'001'000;
inline constexpr std::size_t kPortableMostDigits = 600'000;
inline constexpr std::size_t kPageMostDigits = 300'000;

/// The most digits of each term of an expression's numbers, kept and worked out exactly, so that
/// the longest expression answers in about ten seconds: a thousand operations on terms of that
/// many digits, each a greatest common divisor as long. Measured with the worst chains found,
/// powers of 2/7 and 3/7 summed or multiplied and divided by turns: with GNU MP 100,000-digit
/// terms take 4.4 to 8.9 s (3.5 of them the result's decimal); with the portable integers
/// 25,000-digit terms 5.7 to 8.3 s natively, and the page, some five times slower, has 10,000.
inline constexpr std::size_t kGmpExpressionDigits = 100'000;
inline constexpr std::size_t kPortableExpressionDigits = 25'000;
inline constexpr std::size_t kPageExpressionDigits = 10'000;

struct Limits {
  /// The longest term that this build reduces, or divides by a denominator too long for a
  /// machine word.
#if defined(FRAZIONE_GMP)
  std::size_t big_integer_digits = kGmpMostDigits;
#elif defined(__EMSCRIPTEN__)
  std::size_t big_integer_digits = kPageMostDigits;
#else
  std::size_t big_integer_digits = kPortableMostDigits;
#endif
  /// The most period digits of any fraction's decimal: they are held whole, and the dialogue
  /// writes them. A word denominator finds them in under a second natively, in about two on the
  /// page.
  std::size_t period_digits = 100'000'000;
  /// A long denominator's digit of the decimal costs a multiplication by ten and a subtraction of
  /// a multiple of it, so time grows with its length: per digit about as much as
  /// `digit_overhead` digits' worth of either, and the budget is so many denominator digits in
  /// all, five to eight seconds for an answer (measured in bench/). The page's WebAssembly has
  /// 32-bit limbs and runs the portable integer some five times slower than a native build.
#if defined(__EMSCRIPTEN__)
  std::uint64_t long_division_budget = 14'000'000'000;
  std::uint64_t digit_overhead = 300;
#else
  std::uint64_t long_division_budget = 70'000'000'000;
  std::uint64_t digit_overhead = 600;
#endif
  /// The longest number text, and the longest pair of a fraction's terms, whose explanation (-s)
  /// repeats their digits; a divisor, an antiperiod or a period longer than this is told there
  /// by its digit count alone.
  std::size_t told_characters = 40;
  /// The most digits of a division that does not end which the explanation's check shows: two
  /// turns of the period, or this many and "...".
  std::size_t checked_digits = 60;
  /// The longest number text whose answer a display sets as mathematics: a longer one would be
  /// a wall of digits, and one wider than the page stays text anyway.
  std::size_t typeset_characters = 500;
  /// An expression's bounds: the most digits of each term of every operand, intermediate value
  /// and result; the most operations, signs included; the most brackets, signs and powers
  /// inside one another, so that reading and working a line never goes deeper than this.
#if defined(FRAZIONE_GMP)
  std::size_t expression_digits = kGmpExpressionDigits;
#elif defined(__EMSCRIPTEN__)
  std::size_t expression_digits = kPageExpressionDigits;
#else
  std::size_t expression_digits = kPortableExpressionDigits;
#endif
  std::size_t expression_operations = 1000;
  std::size_t expression_depth = 100;
  /// The longest that the steps of an expression are written, in digits of the values they
  /// hold: past it the steps are cut short, and only the result is given.
  std::size_t steps_digits = 200'000;
  /// The longest summary that a screen reader is given whole; a longer one says how many digits
  /// the numbers have instead.
  std::size_t spoken_characters = 300;
  /// The most digits of a line that a display lays out whole; a longer line is folded, shown by
  /// its first and last digits until it is opened. A phone's browser stops a page at some 33
  /// million pixels of height, which a few lines of a million digits reach.
  std::size_t folded_digits = 2'000;
};

#endif  // FRAZIONE_CONVERSION_LIMITS_H_
