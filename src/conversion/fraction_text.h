// A fraction typed as such, 19779/3700: the shape of its text.
#ifndef FRAZIONE_CONVERSION_FRACTION_TEXT_H_
#define FRAZIONE_CONVERSION_FRACTION_TEXT_H_

#include <optional>
#include <string_view>

/// The parts of a fraction text, which view that text.
struct FractionText {
  bool negative = false;         ///< whether a "-" stands ahead of the numerator
  std::string_view numerator;    ///< the numerator's digits as typed, leading zeros and all
  std::string_view denominator;  ///< the denominator's digits as typed, leading zeros and all
};

/// The parts of `text` when it is a fraction text: optional white space (`is_white_space`), an
/// optional "+" or "-", one digit or more, a "/", one digit or more, and nothing else; nothing
/// otherwise. Trailing white space is the caller's to drop, as `number_text` does. A zero
/// denominator is a fraction text all the same.
std::optional<FractionText> read_fraction_text(std::string_view text);

#endif  // FRAZIONE_CONVERSION_FRACTION_TEXT_H_
