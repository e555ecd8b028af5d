#include "conversion/split.h"

#include "conversion/decimal.h"

namespace {

// The fallbacks of a zero integer part.
constexpr std::string_view kZero = "0";
constexpr std::string_view kMinusZero = "-0";

// The text between `opening` and the `closing` behind it (or the end), the first of each or
// absent, with the fallback when neither is there and the empty text when only `closing` is.
std::string_view between(std::string_view numero, std::size_t opening, std::size_t closing) {
  if (opening == NumberShape::kAbsent) {
    return closing == NumberShape::kAbsent ? kVuoto : std::string_view();
  }
  if (closing == NumberShape::kAbsent || closing < opening) return numero.substr(opening + 1);
  return numero.substr(opening + 1, closing - opening - 1);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberShape read_shape(std::string_view numero) {
  NumberShape shape;
  const std::size_t size = numero.size();
  shape.size = size;
  // Most numbers begin with their first digit.
  std::size_t i = size > 0 && is_digit(numero[0]) ? 0 : skip_white_space(numero, 0);
  if (i < size && (numero[i] == '+' || numero[i] == '-')) {
    shape.negative = numero[i] == '-';
    ++i;
  }
  shape.integer_digits = i;
  i = skip_zeros(numero, i);
  shape.zero_integer = i == size || !is_digit(numero[i]);
  i = skip_digits(numero, i);
  if (i < size && numero[i] == '.') {
    shape.dot = i;
    i = skip_digits(numero, i + 1);
    if (i < size && numero[i] == '(') {
      shape.open = i;
      const std::size_t period = skip_zeros(numero, i + 1);
      shape.zero_period = period == size || !is_digit(numero[period]);
      i = skip_digits(numero, period);
      if (i < size && numero[i] == ')') shape.close = i++;
    }
  }
  shape.well_formed = i == size;
  if (!shape.well_formed) {
    // Up to `i` the text held no marker but those found: the others can only be behind it.
    if (shape.dot == NumberShape::kAbsent) shape.dot = numero.find('.', i);
    if (shape.open == NumberShape::kAbsent) shape.open = numero.find('(', i);
    if (shape.close == NumberShape::kAbsent) shape.close = numero.find(')', i);
  }
  return shape;
}

std::string_view intero(std::string_view numero, const NumberShape& shape) {
  if (!shape.zero_integer) return numero.substr(0, shape.dot);
  // A zero integer part keeps its minus: -0.5 is not 0.5.
  return shape.negative ? kMinusZero : kZero;
}

std::string_view antiperiodo(std::string_view numero, const NumberShape& shape) {
  return between(numero, shape.dot, shape.open);
}

std::string_view periodo(std::string_view numero, const NumberShape& shape) {
  return between(numero, shape.open, shape.close);
}

std::string_view intero(std::string_view numero) { return intero(numero, read_shape(numero)); }

std::string_view antiperiodo(std::string_view numero) {
  return antiperiodo(numero, read_shape(numero));
}

std::string_view periodo(std::string_view numero) { return periodo(numero, read_shape(numero)); }

bool is_well_formed(std::string_view numero) { return read_shape(numero).well_formed; }

std::string_view number_text(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && is_white_space(line[end - 1])) --end;
  return line.substr(0, end);
}
