#include "conversion/fraction.h"

bool has_period(std::string_view period) { return !is_zero(parse_decimal(period)); }

std::string denominatore(std::string_view antiper, std::string_view period) {
  if (has_period(period)) {
    std::string digits(period.size() + antiper.size(), '0');
    digits.replace(0, period.size(), period.size(), '9');
    return digits;
  }
  const bool zeros = !antiper.empty() && antiper.front() != ' ';
  return "1" + std::string(zeros ? antiper.size() : 0, '0');
}

Fraction::Fraction(std::string_view integer, std::string_view antiper, std::string_view period)
    : val_denom(denominatore(antiper, period)), periodic(has_period(period)) {
  tutto.reserve(integer.size() + antiper.size() + period.size());
  tutto.append(integer).append(antiper).append(period);
  sott = std::string_view(tutto).substr(0, integer.size() + antiper.size());
  val_tutto = parse_decimal(tutto);
  val_sott = parse_decimal(sott);
  // sott is the start of tutto, so its digits are a head of tutto's and its sign the same (or
  // it is zero): what difference needs.
  if (periodic) numerator = difference(val_tutto, val_sott);
}
