#include "conversion/input.h"

#include "conversion/scanning.h"

// A fraction reads as a number up to its "/", right behind the integer digits, and then as digits
// to the end.
void read_fraction(Input& input) {
  const NumberShape& shape = input.shape;
  const std::string_view text = input.text;
  const std::size_t slash = shape.form_end;
  const bool integer_only = shape.point == NumberShape::kAbsent || shape.point > slash;
  if (integer_only && slash > shape.integer_digits && slash < text.size() && text[slash] == '/' &&
      slash + 1 < text.size() &&
      skip_digits(text, slash + 1) == text.size()) {
    input.kind = InputKind::kFraction;
    input.fraction.negative = shape.negative;
    input.fraction.numerator = text.substr(shape.integer_digits, slash - shape.integer_digits);
    input.fraction.denominator = text.substr(slash + 1);
  }
}
