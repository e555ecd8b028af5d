// Short numbers in machine words: for the many numbers whose digits fit in 64 bits, the values of
// the fraction read from the number's shape into machine words, the same that the general route
// gives, without joining the digits or reading them as decimal texts.
#ifndef FRAZIONE_CONVERSION_SHORT_FRACTION_H_
#define FRAZIONE_CONVERSION_SHORT_FRACTION_H_

#include <cstdint>
#include <string_view>

#include "conversion/fraction.h"
#include "conversion/split.h"

/// A fraction whose values fit in 64 bits: `val_tutto` and `val_sott` are magnitudes, negative
/// both when `negative` is set (a zero has no sign all the same). Left unset until
/// `read_short_number` sets every field: it is made for every short number, and clearing it first
/// would cost more than reading the number.
struct ShortFraction {
  bool negative;
  std::uint64_t val_tutto;
  std::uint64_t val_sott;
  Denominator val_denom;
  bool has_period;
};

/// A short well-formed number: its three component texts, as `intero`, `antiperiodo` and
/// `periodo` give them, and its fraction, as `fraction_in_place` gives it.
struct ShortNumber {
  std::string_view integer;
  std::string_view antiper;
  std::string_view period;
  ShortFraction fraction;
};

/// `numero`, whose shape is `shape`, read into `number` when it is well formed and holds at most
/// 19 digits in all, leading zeros included; false otherwise, and the general route answers it.
/// (`number` is filled where it stands: a copy of it, stored a word at a time and read back in
/// wider pieces, would stall the processor.)
bool read_short_number(std::string_view numero, const NumberShape& shape, ShortNumber& number);

#endif  // FRAZIONE_CONVERSION_SHORT_FRACTION_H_
