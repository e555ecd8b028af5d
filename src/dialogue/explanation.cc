/*
 * Writes the sentences that explain an answer, by filling text templates with values the answer
 * already holds. explanation_of picks the telling by the answer's kind; the other functions supply
 * phrases or whole steps, which Steps joins into one text. kind_step is the densest, drawing on
 * kind_word, contents and factors_text. Numbers travel as digit strings and are compared with "0"
 * and "1" as text, so a term with leading zeros would miss those cases.
 */
#include "dialogue/explanation.h"

#include <algorithm>

#include "dialogue/explanation_steps.h"
#include "dialogue/language.h"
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
  return fill(kDigits.for_count(count), {std::to_string(count)});
}

std::string notation(std::string_view integer, std::string_view antiperiod, std::string_view period) {
  std::string text(integer);
  // The separator is needed as soon as either part has digits: an empty antiperiod with period 3
  // still gives 0.(3).
  if (!antiperiod.empty() || !period.empty()) (text += current_language().separator) += antiperiod;
  if (!period.empty()) ((text += '(') += period) += ')';
  return text;
}

std::string one_and_zeros(std::size_t zeros) { return "1" + std::string(zeros, '0'); }

std::string zeros_count(std::size_t zeros) {
  return fill(kZeros.for_count(zeros), {std::to_string(zeros)});
}

std::string first_digits(std::string_view integer, std::string_view antiperiod, std::string_view period,
                         std::size_t most, bool& cut) {
  cut = false;
  if (period.empty()) return notation(integer, antiperiod, "");
  std::string decimals = std::string(antiperiod) + std::string(period) + std::string(period);
  // The integer's digits count towards the limit, but one decimal is kept in any case. For 1.2(34)
  // the decimals are 23434: a limit of 10 shows them all, a limit of 4 leaves room for 3 and gives
  // 1.234 with cut set. Comparing first keeps the unsigned subtraction from wrapping round.
  const std::size_t room = most > integer.size() ? most - integer.size() : 1;
  if (decimals.size() > room) {
    decimals.resize(room);
    cut = true;
  }
  return std::string(integer) + current_language().separator + decimals;
}

std::string_view kind_word(DecimalKind kind) {
  switch (kind) {
    case DecimalKind::kInteger:
    case DecimalKind::kTerminating:
      break;
    case DecimalKind::kPurePeriodic:
      return kKindPurePeriodic;
    case DecimalKind::kMixedPeriodic:
      return kKindMixedPeriodic;
  }
  return kKindTerminating;
}

namespace {

// How often a factor appears: "non compare", "compare 1 volta", "compare 2 volte".
std::string appears(int count) {
  if (count == 0) return std::string(kNeverAppears);
  return fill(kAppearsTimes.for_count(static_cast<unsigned long>(count)), {std::to_string(count)});
}

// What the denominator holds of 2, 5 and other primes: "contiene il fattore 2 e anche un fattore
// diverso da 2 e da 5".
std::string contents(const DenominatorFacts& facts) {
  const bool twos = facts.parts.twos > 0;
  const bool fives = facts.parts.fives > 0;
  if (!twos && !fives) return std::string(kNeitherTwoNorFive);
  if (facts.parts.rest == "1") return std::string(twos && fives ? kOnlyTwoAndFive : twos ? kOnlyTwo : kOnlyFive);
  // Counts distinct primes, not exponents: 2 x 3^2 has one other factor, 2 x 3 x 7 has two, which
  // picks the singular or plural wording.
  const auto others = std::count_if(facts.factors.begin(), facts.factors.end(),
                                    [](const PrimePower& f) { return f.prime != 2 && f.prime != 5; });
  const std::string_view rest = others == 1 ? kAnotherFactor : kOtherFactors;
  return fill(twos && fives ? kTwoAndFiveAnd : twos ? kTwoAnd : kFiveAnd, {rest});
}

}  // namespace

std::string kind_step(const DenominatorFacts& facts, std::string_view denominator, std::string_view fraction) {
  const std::string_view kind = kind_word(facts.kind);
  // Here the sentence rests on the counts of 2 and 5 and on what is left, without reading the list
  // of factors.
  if (!facts.factored) {
    return fill(kNotFactoredGives, {denominator, appears(facts.parts.twos), appears(facts.parts.fives),
                                    facts.parts.rest, fraction, kind, std::to_string(kMostFactoredDigits)});
  }
  if (names_a_prime(facts.factors)) return fill(kPrimeGives, {denominator, contents(facts), fraction, kind});
  return fill(kFactorsGive, {denominator, factors_text(facts.factors), contents(facts), fraction, kind});
}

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
  const std::string typed = std::string(sign) + std::string(numerator) + "/" + std::string(denominator);
  // Zero is tested first, so that 0/5 is not told as a reduction to a whole number. A typed 0/1
  // stands alone, without repeating itself.
  if (reduced.numerator == "0") return fill(kReductionOfZero, {denominator == "1" ? typed : typed + " = 0/1"});
  // Comes ahead of the whole-number case: 7/1 has divisor 1 and is told as needing no reduction.
  if (reduced.divisor == "1") return fill(kReductionNone, {numerator, denominator, typed});
  if (reduced.denominator == "1") {
    return fill(kReductionToWhole,
                {numerator, denominator, reduced.divisor, reduced.numerator, typed, std::string(sign) + reduced.numerator});
  }
  // With sign "-", 6/4 divided by 2 gives -6/4 and -3/2, while the single terms are passed without
  // the sign.
  const std::string lowest = std::string(sign) + reduced.numerator + "/" + reduced.denominator;
  return fill(kReductionBy,
              {numerator, denominator, reduced.divisor, reduced.numerator, reduced.denominator, typed, lowest});
}

std::string explanation_of(const Answer& answer) {
  return answer.kind() == InputKind::kFraction ? decimal_explanation(answer) : number_explanation(answer);
}
