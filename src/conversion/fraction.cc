#include "conversion/fraction.h"

#include <cstring>

bool has_period(std::string_view period) { return !is_zero(parse_decimal(period)); }

Denominator denominatore(std::string_view antiper, std::string_view period) {
  Denominator denominator;
  if (has_period(period)) {
    denominator.nines = period.size();
    denominator.zeros = antiper.size();
  } else if (!antiper.empty() && antiper.front() != ' ') {
    denominator.zeros = antiper.size();
  }
  return denominator;
}

namespace {

// The fraction of `tutto`, whose first `sott_size` characters are `sott`.
Fraction fraction_of(std::string_view tutto, std::size_t sott_size, Denominator denominator) {
  Fraction fraction;
  fraction.tutto = tutto;
  fraction.sott = tutto.substr(0, sott_size);
  fraction.val_denom = denominator;
  // The denominator has nines exactly when the period is present.
  fraction.has_period = denominator.nines > 0;
  fraction.val_tutto = parse_decimal(tutto);
  // sott is the start of tutto, so reading it would stop where tutto's digits do or at its own
  // end, whichever comes first: its value is tutto's digits up to there.
  const std::size_t first = static_cast<std::size_t>(fraction.val_tutto.digits.data() - tutto.data());
  fraction.val_sott.digits =
      fraction.val_tutto.digits.substr(0, sott_size > first ? sott_size - first : 0);
  fraction.val_sott.negative = fraction.val_tutto.negative && !is_zero(fraction.val_sott);
  return fraction;
}

}  // namespace

Fraction make_fraction(std::string_view integer, std::string_view antiper, std::string_view period,
                       std::string& storage) {
  storage.clear();
  storage.reserve(integer.size() + antiper.size() + period.size());
  storage.append(integer).append(antiper).append(period);
  return fraction_of(storage, integer.size() + antiper.size(), denominatore(antiper, period));
}

// In a well-formed number a "(" comes only behind the ".", and a ")" only behind the "(". Where
// the integer text is a fallback ("0" for "", "00" or "+0", "-0" for "-"), the text's own
// integer part stands in its place: the same value, read the same way. Where the antiperiod or
// the period is the fallback " ", nothing stands: the fallback ends the reading anyway.
Fraction fraction_in_place(char* numero, std::size_t size) {
  const std::string_view text(numero, size);
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return fraction_of(text, size, denominatore(" ", " "));
  const std::size_t open = text.find('(', dot);
  const std::size_t antiper_end = open != std::string_view::npos ? open : size;
  const std::string_view antiper = text.substr(dot + 1, antiper_end - dot - 1);
  std::string_view period = " ";
  if (open != std::string_view::npos) {
    const std::size_t close = text.find(')', open);
    period = text.substr(open + 1, (close != std::string_view::npos ? close : size) - open - 1);
  }
  const Denominator denominator = denominatore(antiper, period);
  const std::size_t antiper_size = antiper.size();
  const std::size_t period_size = open != std::string_view::npos ? period.size() : 0;
  std::memmove(numero + dot, numero + dot + 1, antiper_size);
  if (period_size > 0) std::memmove(numero + dot + antiper_size, numero + open + 1, period_size);
  return fraction_of(std::string_view(numero, dot + antiper_size + period_size), dot + antiper_size,
                     denominator);
}
