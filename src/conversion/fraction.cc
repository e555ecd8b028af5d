#include "conversion/fraction.h"

#include <cstring>

bool has_period(std::string_view period) { return !is_zero(parse_decimal(period)); }

std::string denominator_text(Denominator denominator) {
  std::string digits = denominator.nines > 0 ? std::string(denominator.nines, '9') : "1";
  return digits.append(denominator.zeros, '0');
}

Denominator denominatore(std::string_view antiper, std::string_view period) {
  Denominator denominator;
  if (has_period(period)) {
    denominator.nines = period.size();
    denominator.zeros = antiper.size();
  } else if (!antiper.empty() && antiper.front() != kVuoto.front()) {
    denominator.zeros = antiper.size();
  }
  return denominator;
}

namespace {

// The fraction of `tutto`, whose value is `val_tutto` and whose first `sott_size` characters are
// `sott`.
Fraction fraction_of(std::string_view tutto, DecimalView val_tutto, std::size_t sott_size,
                     Denominator denominator) {
  Fraction fraction;
  fraction.tutto = tutto;
  fraction.sott = tutto.substr(0, sott_size);
  fraction.val_denom = denominator;
  // The denominator has nines exactly when the period is present.
  fraction.has_period = denominator.nines > 0;
  fraction.val_tutto = val_tutto;
  // sott is the start of tutto, so reading it would stop where tutto's digits do or at its own
  // end, whichever comes first: its value is tutto's digits up to there.
  const std::size_t first = static_cast<std::size_t>(val_tutto.digits.data() - tutto.data());
  fraction.val_sott.digits = val_tutto.digits.substr(0, sott_size > first ? sott_size - first : 0);
  fraction.val_sott.negative = val_tutto.negative && !is_zero(fraction.val_sott);
  return fraction;
}

}  // namespace

Fraction make_fraction(std::string_view integer, std::string_view antiper, std::string_view period,
                       std::string& storage) {
  storage.clear();
  storage.reserve(integer.size() + antiper.size() + period.size());
  storage.append(integer).append(antiper).append(period);
  return fraction_of(storage, parse_decimal(storage), integer.size() + antiper.size(),
                     denominatore(antiper, period));
}

// In a well-formed number a "(" comes only behind the ".", and a ")" only behind the "(". Where
// the integer text is a fallback ("0" for "", "00" or "+0", "-0" for "-"), the text's own
// integer part stands in its place: the same value, read the same way. Where the antiperiod or
// the period is the fallback " ", nothing stands: the fallback ends the reading anyway.
Fraction fraction_in_place(char* numero, const NumberShape& shape) {
  std::size_t sott_size = shape.size;
  std::size_t tutto_size = shape.size;
  Denominator denominator;
  if (shape.dot != NumberShape::kAbsent) {
    const std::size_t antiper_size = shape.antiper_end() - shape.dot - 1;
    std::memmove(numero + shape.dot, numero + shape.dot + 1, antiper_size);
    sott_size = shape.dot + antiper_size;
    tutto_size = sott_size;
    denominator.zeros = antiper_size;
    if (shape.open != NumberShape::kAbsent) {
      const std::size_t period_size = shape.period_end() - shape.open - 1;
      std::memmove(numero + sott_size, numero + shape.open + 1, period_size);
      tutto_size += period_size;
      if (!shape.zero_period) denominator.nines = period_size;
    }
  }
  // From the integer digits on, the joined text is all digits: only its leading zeros are read.
  const std::string_view tutto(numero, tutto_size);
  DecimalView val_tutto;
  val_tutto.digits = tutto.substr(skip_zeros(tutto, shape.integer_digits));
  val_tutto.negative = shape.negative && !is_zero(val_tutto);
  return fraction_of(tutto, val_tutto, sott_size, denominator);
}
