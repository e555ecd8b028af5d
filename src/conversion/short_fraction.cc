#include "conversion/short_fraction.h"

namespace {

// 10^19 - 1 is the largest number of nineteen digits, and 64 bits hold it.
constexpr std::size_t kMostDigits = 19;

}  // namespace

bool read_short_number(std::string_view numero, const NumberShape& shape, ShortNumber& number) {
  if (!shape.well_formed) return false;
  const bool has_dot = shape.dot != NumberShape::kAbsent;
  const bool has_open = shape.open != NumberShape::kAbsent;
  const std::size_t integer_end = has_dot ? shape.dot : shape.size;
  const std::size_t antiper_size = has_dot ? shape.antiper_end() - shape.dot - 1 : 0;
  const std::size_t period_size = has_open ? shape.period_end() - shape.open - 1 : 0;
  // More than 19 digits in all may not fit: such a number takes the general route, leading
  // zeros or not.
  if (integer_end - shape.integer_digits + antiper_size + period_size > kMostDigits) return false;
  std::uint64_t value = 0;
  auto read = [&numero, &value](std::size_t from, std::size_t size) {
    for (const char* p = numero.data() + from, *end = p + size; p < end; ++p) {
      value = value * 10 + static_cast<unsigned>(*p - '0');
    }
  };
  ShortFraction& fraction = number.fraction;
  number.integer = intero(numero, shape);
  number.antiper = antiperiodo(numero, shape);
  number.period = periodo(numero, shape);
  fraction.negative = shape.negative;
  read(shape.integer_digits, integer_end - shape.integer_digits);
  if (has_dot) read(shape.dot + 1, antiper_size);
  fraction.val_sott = value;
  if (has_open) read(shape.open + 1, period_size);
  fraction.val_tutto = value;
  fraction.val_denom.zeros = antiper_size;
  // A period of zeros is none.
  fraction.has_period = !shape.zero_period;
  fraction.val_denom.nines = fraction.has_period ? period_size : 0;
  return true;
}
