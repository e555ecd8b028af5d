// A fraction reduced to its lowest terms, exact at any size.
//
// The schoolbook fraction of a number with an antiperiod of a digits and a period of p digits has
// the denominator D = 10^a (10^p - 1) and a numerator N whose remainder by 10^p - 1 is the
// period's value P. As 10^a and 10^p - 1 share no factor, gcd(N, D) = gcd(N, 10^a) gcd(P, 10^p -
// 1): the part from 10^a is a matter of the twos and fives at the end of N, and only the period's
// digits take part in a gcd of long numbers. A divisor that fits a machine word then divides the
// decimal digits in one pass, with no conversion to binary.
#ifndef FRAZIONE_CONVERSION_LOWEST_TERMS_H_
#define FRAZIONE_CONVERSION_LOWEST_TERMS_H_

#include <optional>
#include <string>
#include <string_view>

#include "conversion/decimal_to_fraction.h"
#include "conversion/limits.h"

/// A fraction in lowest terms, as magnitudes in plain decimal (no sign, no leading zeros).
struct LowestTerms {
  std::string numerator;    ///< "0" for zero
  std::string denominator;  ///< "1" for a whole number, and for zero
  std::string divisor;      ///< the greatest common divisor that both terms were divided by
};

/// The schoolbook fraction `numerator` / `denominator` in lowest terms: `numerator` is the
/// magnitude's digits (empty or "0" for zero, leading zeros allowed), `period` the period's
/// digits when the denominator has nines (its value is the numerator's remainder by them), and
/// empty otherwise. Nothing when the numbers are longer than this build can reduce in about ten
/// seconds (`Limits::big_integer_digits`).
std::optional<LowestTerms> lowest_terms(std::string_view numerator, std::string_view period,
                                        Denominator denominator, const Limits& limits = {});

/// `numerator` / `denominator`, two texts of digits with `denominator` not zero, in lowest terms;
/// nothing past the same size limit.
std::optional<LowestTerms> lowest_terms_of(std::string_view numerator,
                                           std::string_view denominator,
                                           const Limits& limits = {});

#endif  // FRAZIONE_CONVERSION_LOWEST_TERMS_H_
