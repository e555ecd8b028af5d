// The generating fraction of a number, built the schoolbook way from its component texts.
#ifndef FRAZIONE_CONVERSION_FRACTION_H_
#define FRAZIONE_CONVERSION_FRACTION_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/decimal.h"
#include "conversion/split.h"

/// Whether a number has a period: the decimal value of its period text is not 0. An empty period,
/// the fallback " " and a period of zeros have none.
bool has_period(std::string_view period);

/// A denominator, held as the run of digits it is: `nines` nines, or a single one when there are
/// none, followed by `zeros` zeros. A number of millions of digits needs no text of them.
struct Denominator {
  std::size_t nines = 0;
  std::size_t zeros = 0;
};

/// The digits of `denominator`, for a denominator short enough to write out whole.
std::string denominator_text(Denominator denominator);

/// The denominator: with a period, one nine per period character followed by one zero per
/// antiperiod character; without one, a one followed by one zero per antiperiod character, and
/// by none when the antiperiod text begins with a space (its fallback).
Denominator denominatore(std::string_view antiper, std::string_view period);

/// The values of one number's fraction: (val_tutto - val_sott) / val_denom with a period,
/// val_sott / val_denom without one; the numerator of the first is
/// `difference(val_tutto, val_sott, ...)`, which `sott` being the start of `tutto` allows. The
/// texts and values view the text that `tutto` was joined in, which the fraction does not own.
struct Fraction {
  std::string_view tutto;  ///< the integer, antiperiod and period texts joined
  std::string_view sott;   ///< the integer and antiperiod texts joined: the start of `tutto`
  DecimalView val_tutto;   ///< the decimal value of `tutto`
  DecimalView val_sott;    ///< the decimal value of `sott`
  Denominator val_denom;   ///< the denominator
  bool has_period;         ///< whether the period is present
};

/// The fraction of an integer, an antiperiod and a period text, with `tutto` joined in
/// `storage`, which must outlive the fraction and stay as it is meanwhile.
Fraction make_fraction(std::string_view integer, std::string_view antiper, std::string_view period,
                       std::string& storage);

/// The fraction of the well-formed number text at `numero`, whose shape is `shape`, with `tutto`
/// joined in place: the antiperiod's digits move over the "." and the period's over the "(", so
/// that no copy of a long number is made, and no digit is read again but the leading zeros. The
/// text is changed from its "." on, and the fraction views it. Its values are those that
/// `make_fraction` gives for the text's three components.
Fraction fraction_in_place(char* numero, const NumberShape& shape);

#endif  // FRAZIONE_CONVERSION_FRACTION_H_
