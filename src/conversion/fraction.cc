#include "conversion/fraction.h"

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

std::string joined(std::string_view integer, std::string_view antiper, std::string_view period) {
  std::string text;
  text.reserve(integer.size() + antiper.size() + period.size());
  text.append(integer).append(antiper).append(period);
  return text;
}

}  // namespace

Fraction::Fraction(std::string_view integer, std::string_view antiper, std::string_view period)
    // The denominator has nines exactly when the period is present.
    : tutto(joined(integer, antiper, period)),
      val_denom(denominatore(antiper, period)),
      has_period(val_denom.nines > 0) {
  sott = std::string_view(tutto).substr(0, integer.size() + antiper.size());
  val_tutto = parse_decimal(tutto);
  // sott is the start of tutto, so reading it would stop where tutto's digits do or at its own
  // end, whichever comes first: its value is tutto's digits up to there.
  const std::size_t first = static_cast<std::size_t>(val_tutto.digits.data() - tutto.data());
  val_sott.digits = val_tutto.digits.substr(0, sott.size() > first ? sott.size() - first : 0);
  val_sott.negative = val_tutto.negative && !is_zero(val_sott);
}
