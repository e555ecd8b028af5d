#include "conversion/split.h"

#include "conversion/scanning.h"

namespace {

// Most runs of digits are a few long: they are stepped through here, byte by byte, and only a
// longer one is left to skip_zeros and skip_digits, which take it many bytes a step.
constexpr std::size_t kShortRun = 16;

// The end of the run of digits at `i`, with `zero` set when they are all zeros, or none.
std::size_t digit_run(std::string_view numero, std::size_t i, bool& zero) {
  const std::size_t size = numero.size();
  const std::size_t stop = size - i > kShortRun ? i + kShortRun : size;
  unsigned nonzero = 0;
  for (; i < stop; ++i) {
    const unsigned digit = static_cast<unsigned char>(numero[i]) - 48u;
    if (digit > 9) break;
    nonzero |= digit;
  }
  if (i == stop && i < size) {
    if (nonzero == 0) {
      i = skip_zeros(numero, i);
      nonzero = i < size && is_digit(numero[i]) ? 1 : 0;
    }
    i = skip_digits(numero, i);
  }
  zero = nonzero == 0;
  return i;
}

}  // namespace

// Compiled in one piece, so that the runs of a short number cost no calls.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
void read_shape(std::string_view numero, NumberShape& shape, bool comma_is_point) {
  const std::size_t size = numero.size();
  shape.size = size;
  // Most numbers begin with their first digit.
  std::size_t i = size > 0 && is_digit(numero[0]) ? 0 : skip_blanks(numero, 0);
  shape.start = i;
  if (i < size && (numero[i] == '+' || numero[i] == '-')) {
    shape.negative = numero[i] == '-';
    ++i;
  }
  shape.integer_digits = i;
  i = digit_run(numero, i, shape.zero_integer);
  if (i < size && (numero[i] == '.' || (numero[i] == ',' && comma_is_point))) {
    shape.point = i;
    bool zero_antiper;
    i = digit_run(numero, i + 1, zero_antiper);
    if (i < size && numero[i] == '(') {
      shape.opening = i;
      i = digit_run(numero, i + 1, shape.zero_period);
      if (i < size && numero[i] == ')') shape.close = i++;
    }
  }
  shape.form_end = i;
  shape.well_formed = i == size;
  if (!shape.well_formed) {
    // Up to `i` the text held no marker but those found: the others can only be behind it.
    if (shape.point == NumberShape::kAbsent) shape.point = numero.find_first_of(comma_is_point ? ".," : ".", i);
    if (shape.opening == NumberShape::kAbsent) shape.opening = numero.find('(', i);
    if (shape.close == NumberShape::kAbsent) shape.close = numero.find(')', i);
  }
}

std::string_view intero(std::string_view numero) { return intero(numero, read_shape(numero)); }

std::string_view antiperiodo(std::string_view numero) {
  return antiperiodo(numero, read_shape(numero));
}

std::string_view periodo(std::string_view numero) { return periodo(numero, read_shape(numero)); }

bool is_well_formed(std::string_view numero) { return read_shape(numero).well_formed; }

std::string_view number_text(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && is_blank(line[end - 1])) --end;
  return line.substr(0, end);
}
