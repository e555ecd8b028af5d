#include "dialogue/explanation.h"

#include "dialogue/explanation_steps.h"
#include "dialogue/texts.h"

using namespace texts;

std::string Steps::joined() const {
  std::string text;
  for (const std::string& line : lines_) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

std::string digits_phrase(std::size_t count) {
  return fill(count == 1 ? kOneDigit : kDigits, {std::to_string(count)});
}

std::string notation(std::string_view integer, std::string_view antiperiod, std::string_view period) {
  std::string text(integer);
  if (!antiperiod.empty() || !period.empty()) (text += '.') += antiperiod;
  if (!period.empty()) ((text += '(') += period) += ')';
  return text;
}

std::string one_and_zeros(std::size_t zeros) { return "1" + std::string(zeros, '0'); }

std::string factors_text(const std::vector<PrimePower>& factors) {
  std::string text;
  for (const PrimePower& factor : factors) {
    if (!text.empty()) text += kTimesSign;
    const std::string prime = std::to_string(factor.prime);
    text += factor.exponent == 1 ? prime : fill(kPower, {prime, std::to_string(factor.exponent)});
  }
  return text;
}

std::string reduction_step(std::string_view numerator, std::string_view denominator,
                           const LowestTerms& reduced, std::string_view sign) {
  if (reduced.numerator == "0") return std::string(kReductionOfZero);
  const std::string typed = std::string(sign) + std::string(numerator) + "/" + std::string(denominator);
  if (reduced.divisor == "1") return fill(kReductionNone, {numerator, denominator, typed});
  const std::string lowest = std::string(sign) + reduced.numerator + "/" + reduced.denominator;
  return fill(kReductionBy,
              {numerator, denominator, reduced.divisor, reduced.numerator, reduced.denominator, typed, lowest});
}

std::string explanation_of(const Answer& answer) {
  return answer.kind() == InputKind::kFraction ? decimal_explanation(answer) : number_explanation(answer);
}
