// The other way round: the decimal that a fraction equals, with its antiperiod and its period.
//
// Long division of N by D gives the integer part and then one digit after the point for each
// remainder. In lowest terms, with D = 2^x 5^y M and M prime to ten, the first max(x, y) digits
// are the antiperiod, after which the remainder is prime to D and comes back to itself: the digits
// from there to its return are the period, the shortest one, and it is never all nines. When M is
// 1 the decimal ends after the antiperiod.
#ifndef FRAZIONE_CONVERSION_FRACTION_TO_DECIMAL_H_
#define FRAZIONE_CONVERSION_FRACTION_TO_DECIMAL_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/limits.h"

/// How a decimal expansion ended.
enum class ExpansionEnd {
  kProved,           ///< the decimal is whole: it ended, or its period closed
  kDigitLimit,       ///< the period did not close within `most_period_digits` digits
  kSizeLimit,        ///< the terms or the antiperiod are too long to divide in about ten seconds
  kZeroDenominator,  ///< the denominator is zero: there is no decimal
};

/// The decimal of a fraction, in its shortest form: digits without signs or points.
struct DecimalExpansion {
  ExpansionEnd end = ExpansionEnd::kProved;
  /// The integer part, without leading zeros: "0" below one. Empty with `kSizeLimit` and
  /// `kZeroDenominator`.
  std::string integer;
  /// The digits ahead of the period, none when there are none. Whole with `kDigitLimit` too.
  std::string antiperiod;
  /// The period's digits, none when the decimal ends. With `kDigitLimit`, the first digits of a
  /// period that is longer, as many as the limit: `antiperiod.size() + period.size()` digits
  /// behind the point were found and proved, and the period had not closed.
  std::string period;
};

/// Whether `decimal` is written with a point: it has digits behind it, of an antiperiod or a
/// period. An integer has none.
inline bool has_point(const DecimalExpansion& decimal) {
  return !decimal.antiperiod.empty() || !decimal.period.empty();
}

/// The decimal of `numerator` / `denominator`, two texts of the digits 0 to 9 (leading zeros
/// allowed, the empty text is zero); the sign is the caller's, and a zero denominator gives
/// `kZeroDenominator`. A denominator that fits a machine word (after the fraction is reduced)
/// divides at machine speed and a numerator of any length costs one pass over its digits; a
/// longer one costs a division by a long number for each digit. It gives up past
/// `most_period_digits` digits of period, or, with `kSizeLimit` and no digit at all, when the
/// denominator does not fit a word and a term, or the antiperiod, would have more than
/// `limits.big_integer_digits` digits.
DecimalExpansion decimal_expansion(std::string_view numerator, std::string_view denominator,
                                   const Limits& limits = {});

/// The most period digits that `decimal_expansion` looks for with a reduced denominator of
/// `denominator_digits` decimal digits: all that `limits` allow for one that fits a machine word
/// (18 digits, or 19 up to 1844674407370955161, which get as many), fewer as a long one grows, so
/// that none takes more than several seconds.
std::size_t most_period_digits(std::size_t denominator_digits, const Limits& limits = {});

#endif  // FRAZIONE_CONVERSION_FRACTION_TO_DECIMAL_H_
