// How a number's fraction was found, told with the number's own digits, as a teacher would.
#ifndef FRAZIONE_DIALOGUE_EXPLANATION_H_
#define FRAZIONE_DIALOGUE_EXPLANATION_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/decimal_expansion.h"
#include "conversion/lowest_terms.h"

/// What the explanation needs of a well-formed number, taken before its digits are joined.
struct NumberOutline {
  /// The number text without its leading blanks, when it has at most `kLongestTold` characters;
  /// empty for a longer one, whose explanation speaks of how many digits it has instead.
  std::string text;
  bool negative = false;      ///< a "-" stands ahead of the digits
  bool has_point = false;     ///< the text holds a "."
  bool has_opening = false;   ///< the text holds a "("
  bool has_period = false;    ///< the period has a value other than 0
  std::size_t antiper_size = 0;
  std::size_t period_size = 0;  ///< the period's digits as typed
};

/// The longest number text whose explanation repeats its digits.
constexpr std::size_t kLongestTold = 40;

/// Three or four lines, joined by line feeds, with none ahead or behind: which digits make the
/// numerator and why, which make the denominator, why the two give the number, and, with
/// `reduced`, what the fraction was divided by.
std::string explanation(const NumberOutline& number, const LowestTerms* reduced);

/// A fraction as it was typed, as the explanation repeats it: its values, without leading zeros,
/// and whether a "-" stands ahead of a numerator that is not zero.
struct TypedFraction {
  bool negative = false;
  std::string_view numerator;
  std::string_view denominator;
};

/// Two or three lines, joined by line feeds, with none ahead or behind, that tell where the
/// decimal of the fraction `typed` comes from: its simplification to `reduced` (null where it was
/// too long to reduce), the antiperiod's length from the twos and fives of the reduced
/// denominator, and the period from the remainders that come back.
std::string decimal_explanation(const TypedFraction& typed, const LowestTerms* reduced,
                                const DecimalExpansion& decimal);

#endif  // FRAZIONE_DIALOGUE_EXPLANATION_H_
