// The generating fraction of a number, built the schoolbook way from its component texts.
#ifndef FRAZIONE_CONVERSION_FRACTION_H_
#define FRAZIONE_CONVERSION_FRACTION_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/decimal.h"

/// Whether a number has a period: the decimal value of its period text is not 0. An empty period,
/// the fallback " " and a period of zeros have none.
bool has_period(std::string_view period);

/// A denominator, held as the run of digits it is: `nines` nines, or a single one when there are
/// none, followed by `zeros` zeros. A number of millions of digits needs no text of them.
struct Denominator {
  std::size_t nines = 0;
  std::size_t zeros = 0;
};

/// The denominator: with a period, one nine per period character followed by one zero per
/// antiperiod character; without one, a one followed by one zero per antiperiod character, and
/// by none when the antiperiod text begins with a space (its fallback).
Denominator denominatore(std::string_view antiper, std::string_view period);

/// The values of one number's fraction, computed from its integer, antiperiod and period texts:
/// (val_tutto - val_sott) / val_denom with a period, val_sott / val_denom without one; the
/// numerator of the first is `difference(val_tutto, val_sott, ...)`, which `sott` being the
/// start of `tutto` allows. The values view `tutto`, so a Fraction stays where it was built.
struct Fraction {
  Fraction(std::string_view integer, std::string_view antiper, std::string_view period);
  Fraction(const Fraction&) = delete;
  Fraction& operator=(const Fraction&) = delete;

  const std::string tutto;  ///< the integer, antiperiod and period texts joined, never changed
  std::string_view sott;    ///< the integer and antiperiod texts joined: the start of `tutto`
  DecimalView val_tutto;    ///< the decimal value of `tutto`
  DecimalView val_sott;     ///< the decimal value of `sott`
  Denominator val_denom;    ///< the denominator
  bool has_period;          ///< whether the period is present
};

#endif  // FRAZIONE_CONVERSION_FRACTION_H_
