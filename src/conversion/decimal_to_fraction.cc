#include "conversion/decimal_to_fraction.h"

#include <cstring>

#include "conversion/scanning.h"
#include "conversion/word_arithmetic.h"

namespace {

// The components of a well-formed number whose shape is `shape`, from `text`, where the
// antiperiod's `antiper_size` digits stand at `antiper` and the period's `period_size` at
// `period`. In a well-formed text a "(" comes only behind the ".", and the text ahead of the "."
// is never moved.
void set_components(Fraction& fraction, std::string_view text, const NumberShape& shape,
                    std::size_t antiper, std::size_t antiper_size, std::size_t period,
                    std::size_t period_size) {
  fraction.integer = intero(text, shape);
  // The places are the shape's, inside the text: no check of them is needed.
  fraction.antiper =
      shape.point != NumberShape::kAbsent ? std::string_view(text.data() + antiper, antiper_size) : kVuoto;
  fraction.period =
      shape.opening != NumberShape::kAbsent ? std::string_view(text.data() + period, period_size) : kVuoto;
}

std::size_t antiper_size_of(const NumberShape& shape) {
  return shape.point != NumberShape::kAbsent ? shape.antiper_end() - shape.point - 1 : 0;
}

std::size_t period_size_of(const NumberShape& shape) {
  return shape.opening != NumberShape::kAbsent ? shape.period_end() - shape.opening - 1 : 0;
}

// A number whose digits fit in 64 bits, read into words; false for a longer one.
bool short_fraction(std::string_view numero, const NumberShape& shape, Fraction& fraction) {
  const std::size_t integer_end = shape.point != NumberShape::kAbsent ? shape.point : shape.size;
  const std::size_t antiper_size = antiper_size_of(shape);
  const std::size_t period_size = period_size_of(shape);
  // More than 19 digits in all may not fit, leading zeros or not.
  if (integer_end - shape.integer_digits + antiper_size + period_size > kWordDigits) return false;
  std::uint64_t value = 0;
  auto read = [&numero, &value](std::size_t from, std::size_t size) {
    for (const char* p = numero.data() + from, *end = p + size; p < end; ++p) {
      value = value * 10 + static_cast<unsigned>(*p - '0');
    }
  };
  read(shape.integer_digits, integer_end - shape.integer_digits);
  if (antiper_size > 0) read(shape.point + 1, antiper_size);
  fraction.val_sott = {shape.negative && value > 0, {}, value, true};
  if (period_size > 0) read(shape.opening + 1, period_size);
  fraction.val_tutto = {shape.negative && value > 0, {}, value, true};
  fraction.has_period = !shape.zero_period;
  fraction.val_denom = denominatore(antiper_size, period_size, fraction.has_period);
  // The digits stand behind the "." and the "(", where they are there.
  const std::size_t antiper_at = shape.point != NumberShape::kAbsent ? shape.point + 1 : 0;
  const std::size_t period_at = shape.opening != NumberShape::kAbsent ? shape.opening + 1 : 0;
  set_components(fraction, numero, shape, antiper_at, antiper_size, period_at, period_size);
  return true;
}

}  // namespace

std::string magnitude_text(const Term& term) {
  if (term.in_word) return std::to_string(term.word);
  return term.is_zero() ? "0" : std::string(term.digits);
}

std::string signed_text(const Term& term) { return (term.negative ? "-" : "") + magnitude_text(term); }

std::string denominator_text(Denominator denominator) {
  std::string digits = denominator.nines > 0 ? std::string(denominator.nines, '9') : "1";
  return digits.append(denominator.zeros, '0');
}

Denominator denominatore(std::size_t antiperiod_digits, std::size_t period_digits, bool has_period) {
  return {has_period ? period_digits : 0, antiperiod_digits};
}

// Where the integer text is a fallback ("0" for "", "00" or "+0", "-0" for "-"), the text's own
// integer digits stand in its place: the same value, read the same way.
Fraction fraction_in_place(char* numero, const NumberShape& shape) {
  Fraction fraction;
  fraction_in_place(numero, shape, fraction);
  return fraction;
}

void fraction_in_place(char* numero, const NumberShape& shape, Fraction& fraction) {
  const std::size_t antiper_size = antiper_size_of(shape);
  const std::size_t period_size = period_size_of(shape);
  std::size_t sott_size = shape.size;
  std::size_t tutto_size = shape.size;
  if (shape.point != NumberShape::kAbsent) {
    std::memmove(numero + shape.point, numero + shape.point + 1, antiper_size);
    sott_size = shape.point + antiper_size;
    tutto_size = sott_size;
    if (shape.opening != NumberShape::kAbsent) {
      std::memmove(numero + sott_size, numero + shape.opening + 1, period_size);
      tutto_size += period_size;
    }
  }
  fraction.has_period = !shape.zero_period;
  fraction.val_denom = denominatore(antiper_size, period_size, fraction.has_period);
  // From the integer digits on, the joined text is all digits: only its leading zeros are read,
  // and sott, being the start of tutto, has tutto's digits up to its own end.
  const std::string_view tutto(numero, tutto_size);
  const std::size_t first = skip_zeros(tutto, shape.integer_digits);
  const std::string_view tutto_digits = tutto.substr(first);
  const std::string_view sott_digits = tutto.substr(first, sott_size > first ? sott_size - first : 0);
  fraction.val_tutto = {shape.negative && !tutto_digits.empty(), tutto_digits, 0, false};
  fraction.val_sott = {shape.negative && !sott_digits.empty(), sott_digits, 0, false};
  set_components(fraction, tutto, shape, shape.point != NumberShape::kAbsent ? shape.point : 0, antiper_size,
                 sott_size, period_size);
}

void generating_fraction(char* numero, const NumberShape& shape, Fraction& fraction) {
  if (!short_fraction({numero, shape.size}, shape, fraction)) fraction_in_place(numero, shape, fraction);
}

void write_numerator(const Fraction& fraction, const PieceWriter& write) {
  const Term& whole = fraction.val_tutto;
  const Term& head = fraction.val_sott;
  if (!fraction.has_period) {
    if (head.negative) write("-");
    if (head.in_word) {
      write(std::to_string(head.word));
    } else {
      write(head.is_zero() ? std::string_view("0") : head.digits);
    }
    return;
  }
  if (whole.in_word) {
    const std::uint64_t magnitude = whole.word - head.word;
    if (whole.negative && magnitude > 0) write("-");
    write(std::to_string(magnitude));
    return;
  }
  difference({whole.negative, whole.digits}, {head.negative, head.digits}, write);
}
