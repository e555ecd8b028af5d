// Short numbers in one pass: for the many numbers whose digits fit in 64 bits, the components
// and the values of the fraction read in a single scan of the text, the same that the general
// route gives, without splitting, checking, joining or parsing it again.
#ifndef FRAZIONE_CONVERSION_SHORT_FRACTION_H_
#define FRAZIONE_CONVERSION_SHORT_FRACTION_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion/fraction.h"

/// A fraction whose values fit in 64 bits: `val_tutto` and `val_sott` are magnitudes, negative
/// both when `negative` is set (a zero has no sign all the same).
struct ShortFraction {
  bool negative = false;
  std::uint64_t val_tutto = 0;
  std::uint64_t val_sott = 0;
  Denominator val_denom;
  bool has_period = false;
};

/// A short well-formed number: its three component texts, as `intero`, `antiperiodo` and
/// `periodo` give them, and its fraction, as `fraction_in_place` gives it.
struct ShortNumber {
  std::string_view integer;
  std::string_view antiper;
  std::string_view period;
  ShortFraction fraction;
};

/// `numero` read in one pass when it is well formed (`is_well_formed`) and the digits of its
/// `tutto` from the first significant one on are at most 19; nothing otherwise, and the general
/// route answers it.
std::optional<ShortNumber> read_short_number(std::string_view numero);

#endif  // FRAZIONE_CONVERSION_SHORT_FRACTION_H_
