#include "conversion/input.h"

#include "conversion/scanning.h"

Input read_input(std::string_view line) {
  Input input;
  input.text = number_text(line);
  input.shape = read_shape(input.text);
  const NumberShape& shape = input.shape;
  if (shape.well_formed) {
    input.kind = InputKind::kNumber;
    return input;
  }
  // A fraction reads as a number up to its "/", right behind the integer digits, and then as
  // digits to the end: the scan goes on from where the number's form broke.
  const std::string_view text = input.text;
  const std::size_t slash = shape.form_end;
  const bool integer_only = shape.dot == NumberShape::kAbsent || shape.dot > slash;
  if (integer_only && slash > shape.integer_digits && text[slash] == '/' && slash + 1 < text.size() &&
      skip_digits(text, slash + 1) == text.size()) {
    input.kind = InputKind::kFraction;
    input.fraction.negative = shape.negative;
    input.fraction.numerator = text.substr(shape.integer_digits, slash - shape.integer_digits);
    input.fraction.denominator = text.substr(slash + 1);
  }
  return input;
}
