// The generating fraction of a number, built the schoolbook way from its parts: the number written
// with all its digits, less the one written with the digits ahead of the period, over as many
// nines as the period has digits followed by as many zeros as the antiperiod has.
#ifndef FRAZIONE_CONVERSION_DECIMAL_TO_FRACTION_H_
#define FRAZIONE_CONVERSION_DECIMAL_TO_FRACTION_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/split.h"
#include "conversion/subtraction.h"

/// A whole number of a fraction: its sign, and its magnitude either as the digits it views in the
/// number text, without leading zeros, or, for a short number, in a machine word. Zero is never
/// negative. Made by `generating_fraction`, which sets every field: the many short numbers are not
/// cleared first.
struct Term {
  bool negative;
  std::string_view digits;  ///< the magnitude, unless `in_word`
  std::uint64_t word;       ///< the magnitude, when `in_word`
  bool in_word;
  bool is_zero() const { return in_word ? word == 0 : digits.empty(); }
};

/// `term`'s magnitude in plain decimal, "0" for zero, and the same with a "-" ahead of a
/// negative one: for terms short enough to be held as text.
std::string magnitude_text(const Term& term);
std::string signed_text(const Term& term);

/// A denominator, held as the run of digits it is: `nines` nines, or a single one when there are
/// none, followed by `zeros` zeros. A number of millions of digits needs no text of them.
struct Denominator {
  std::size_t nines = 0;
  std::size_t zeros = 0;
};

/// The digits of `denominator`, for a denominator short enough to write out whole.
std::string denominator_text(Denominator denominator);

/// The denominator: with a period, one nine per period digit followed by one zero per antiperiod
/// digit; without one (none typed, or one of zeros), a one followed by one zero per antiperiod
/// digit.
Denominator denominatore(std::size_t antiperiod_digits, std::size_t period_digits, bool has_period);

/// A well-formed number's generating fraction, (val_tutto - val_sott) / val_denom with a period
/// and val_sott / val_denom without one, with the three components it was built from. Every view
/// is into the number text, as it stands once the fraction is made, or a constant text. Every
/// field is set by `generating_fraction` and `fraction_in_place`, and by nothing else.
struct Fraction {
  std::string_view integer;  ///< the integer text, as `intero` gives it
  std::string_view antiper;  ///< the antiperiod text, as `antiperiodo` gives it
  std::string_view period;   ///< the period text, as `periodo` gives it
  Term val_tutto;            ///< the value of the integer, antiperiod and period digits joined
  Term val_sott;             ///< the value of the integer and antiperiod digits joined
  Denominator val_denom;
  bool has_period;           ///< whether the period is present: typed, and not all zeros
};

/// The fraction of the well-formed number text at `numero`, whose shape is `shape`. A number of at
/// most 19 digits is read into machine words and its text is left alone. A longer one has its
/// digits joined in place: the antiperiod's digits move over the "." and the period's over the
/// "(", so that no copy of a long number is made and no digit is read again but the leading
/// zeros; its text is changed from its "." on.
/// The fraction is made where it is kept, in `fraction`: a short number's answer costs a few
/// stores more for every copy.
void generating_fraction(char* numero, const NumberShape& shape, Fraction& fraction);
inline Fraction generating_fraction(char* numero, const NumberShape& shape) {
  Fraction fraction;
  generating_fraction(numero, shape, fraction);
  return fraction;
}

/// The same fraction always by joining the digits in place, as a long number is read: for
/// checking the short route against it.
Fraction fraction_in_place(char* numero, const NumberShape& shape);
void fraction_in_place(char* numero, const NumberShape& shape, Fraction& fraction);

/// The numerator of `fraction` in plain decimal, a "-" ahead of a negative one and "0" for zero,
/// handed to `write` in pieces, so that one of millions of digits is never held whole.
void write_numerator(const Fraction& fraction, const PieceWriter& write);

#endif  // FRAZIONE_CONVERSION_DECIMAL_TO_FRACTION_H_
