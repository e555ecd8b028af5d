/*
 * Reads the text once from left to right, each part starting where the last one stopped, and gives
 * up at the first part that is missing.
 */
#include "conversion/fraction_text.h"

#include "conversion/decimal.h"

std::optional<FractionText> read_fraction_text(std::string_view text) {
  std::size_t i = skip_white_space(text, 0);
  FractionText fraction;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    fraction.negative = text[i] == '-';
    ++i;
  }
  const std::size_t numerator_end = skip_digits(text, i);
  // The size is tested before the character is read: "12" ends with its digits, leaving no "/" to
  // look at.
  if (numerator_end == i || numerator_end == text.size() || text[numerator_end] != '/') {
    return std::nullopt;
  }
  fraction.numerator = text.substr(i, numerator_end - i);
  const std::size_t denominator_begin = numerator_end + 1;
  const std::size_t denominator_end = skip_digits(text, denominator_begin);
  if (denominator_end == denominator_begin || denominator_end != text.size()) return std::nullopt;
  fraction.denominator = text.substr(denominator_begin, denominator_end - denominator_begin);
  return fraction;
}
