// A number's generating fraction, explained: the kind of number, its rule, the two terms with the
// number's own digits, why they give the number, the reduction and the division that checks it.
#include <algorithm>
#include <string>
#include <string_view>

#include "dialogue/explanation_steps.h"
#include "dialogue/texts.h"

namespace {

using namespace texts;

// "un 9 per ciascuna delle 3 cifre del periodo".
std::string nines_phrase(std::size_t period_digits) {
  return period_digits == 1 ? std::string(kNineForTheDigit)
                            : fill(kNineForEachDigit, {std::to_string(period_digits)});
}

// "uno 0 per ciascuna delle 2 cifre dell'antiperiodo", or "... dopo il punto" without a period.
std::string zeros_phrase(std::size_t antiperiod_digits, bool has_period) {
  const std::string count = std::to_string(antiperiod_digits);
  if (has_period) {
    return antiperiod_digits == 1 ? std::string(kZeroForTheAntiperiodDigit)
                                  : fill(kZeroForEachAntiperiodDigit, {count});
  }
  return antiperiod_digits == 1 ? std::string(kZeroForTheDecimalDigit) : fill(kZeroForEachDecimalDigit, {count});
}

// What the denominator is made of, by the kind of number.
std::string denominator_makeup(DecimalKind kind, std::size_t antiperiod_digits, std::size_t period_digits) {
  switch (kind) {
    case DecimalKind::kInteger:
      break;
    case DecimalKind::kTerminating:
      return fill(kOneThen, {zeros_phrase(antiperiod_digits, false)});
    case DecimalKind::kPurePeriodic:
      return nines_phrase(period_digits);
    case DecimalKind::kMixedPeriodic:
      return fill(period_digits == 1 ? kThen : kThenPlural,
                  {nines_phrase(period_digits), zeros_phrase(antiperiod_digits, true)});
  }
  return "1";
}

std::string_view rule_of(DecimalKind kind) {
  switch (kind) {
    case DecimalKind::kInteger:
      break;
    case DecimalKind::kTerminating:
      return kRuleTerminating;
    case DecimalKind::kPurePeriodic:
      return kRulePurePeriodic;
    case DecimalKind::kMixedPeriodic:
      return kRuleMixedPeriodic;
  }
  return kRuleInteger;
}

std::string numerator_magnitude(const Fraction& fraction) {
  std::string numerator;
  write_numerator(fraction, [&numerator](std::string_view piece) { numerator += piece; });
  if (numerator[0] == '-') numerator.erase(0, 1);
  return numerator;
}

// The decimal that a period of nines equals, as the explanation writes it.
std::string nines_decimal(const OneUnitUp& up) { return notation(up.integer, up.decimals, ""); }

// The first digits that the division of the last fraction shown gives: the number with its
// period written out twice, at most `most` digits of it, or, for a period of nines, the decimal
// it equals. Sets `cut` when the digits stop short of two turns.
std::string division_digits(const NumberFacts& facts, std::size_t most, bool& cut) {
  const NumberForm& form = facts.form;
  cut = false;
  if (facts.one_unit_up) return nines_decimal(*facts.one_unit_up);
  std::string_view antiperiod = form.antiperiod;
  if (form.period.empty()) {
    while (!antiperiod.empty() && antiperiod.back() == '0') antiperiod.remove_suffix(1);
  }
  return first_digits(form.integer, antiperiod, form.period, most, cut);
}

void add_told(Steps& steps, const Answer& answer) {
  const NumberFacts& facts = *answer.number.facts;
  const Fraction& fraction = answer.number.fraction;
  const NumberForm& form = facts.form;
  const bool negative = answer_is_negative(answer);
  const std::string sign = negative ? "-" : "";
  const std::string x = notation(form.integer, form.antiperiod, form.period);
  const std::string signed_x = sign + x;
  const std::size_t a = form.antiperiod.size();
  const std::size_t p = form.period.size();
  if (facts.empty_line) {
    steps.add(kEmptyLine);
  } else if (facts.no_digits) {
    steps.add(kNoDigits);
  } else if (facts.empty_parentheses) {
    steps.add(fill(kEmptyParentheses, {signed_x}));
  } else if (facts.zero_period) {
    steps.add(fill(kZeroPeriod, {signed_x}));
  } else if (facts.unclosed) {
    steps.add(fill(kUnclosed, {signed_x}));
  }
  switch (facts.kind) {
    case DecimalKind::kInteger:
      steps.add(fill(kIsInteger, {signed_x}));
      break;
    case DecimalKind::kTerminating:
      steps.add(fill(kIsTerminating, {signed_x, digits_phrase(a)}));
      break;
    case DecimalKind::kPurePeriodic:
      steps.add(fill(kIsPurePeriodic, {signed_x, form.period}));
      break;
    case DecimalKind::kMixedPeriodic:
      steps.add(fill(kIsMixedPeriodic, {signed_x, form.period, form.antiperiod}));
      break;
  }
  if (facts.shorter) {
    steps.add(fill(kShortest, {signed_x, sign + notation(form.integer, facts.shortest_antiperiod, facts.shortest_period),
                               kind_word(facts.shortest_kind)}));
  }
  if (negative) steps.add(fill(kIsNegative, {x}));
  steps.add(rule_of(facts.kind));

  const std::string t = magnitude_text(fraction.val_tutto);
  const std::string s = magnitude_text(fraction.val_sott);
  const std::string n = numerator_magnitude(fraction);
  const std::string d = denominator_text(fraction.val_denom);
  if (fraction.has_period) {
    steps.add(fill(kNumeratorDifference, {t, s, n}));
  } else {
    steps.add(fill(kNumerator, {n}));
  }
  if (facts.kind == DecimalKind::kInteger) {
    steps.add(kDenominatorOne);
  } else {
    steps.add(fill(kDenominatorIs, {d, denominator_makeup(facts.kind, a, p)}));
  }
  switch (facts.kind) {
    case DecimalKind::kInteger:
      break;
    case DecimalKind::kTerminating:
      steps.add(fill(kWhyTerminating, {x, d, n}));
      break;
    case DecimalKind::kPurePeriodic:
      steps.add(fill(kWhyPurePeriodic, {x, one_and_zeros(p), notation(t, "", form.period), t, s, d, n}));
      break;
    case DecimalKind::kMixedPeriodic:
      steps.add(fill(kWhyMixedPeriodic, {x, one_and_zeros(a + p), notation(t, "", form.period), one_and_zeros(a),
                                         notation(s, "", form.period), t, s, d, n}));
      break;
  }
  steps.add(negative ? fill(kHenceWithSign, {x, n, d, signed_x}) : fill(kHence, {x, n, d}));
  if (facts.one_unit_up) {
    steps.add(fill(kPeriodOfNines, {signed_x, sign + nines_decimal(*facts.one_unit_up)}));
  }

  std::string check_numerator = sign + n;
  std::string check_denominator = d;
  if (answer.reduction == Reduction::kFound) {
    const LowestTerms& reduced = *answer.reduced;
    steps.add(reduction_step(n, d, reduced, sign));
    if (facts.lowest_denominator) {
      steps.add(kind_step(*facts.lowest_denominator, reduced.denominator,
                          reduced.numerator + "/" + reduced.denominator));
    }
    check_numerator = signed_numerator(negative, reduced);
    check_denominator = reduced.denominator;
  }
  bool cut = false;
  const std::string digits = sign + division_digits(facts, answer.limits.checked_digits, cut);
  const bool goes_on = !form.period.empty() && !facts.one_unit_up;
  std::string check =
      cut ? fill(kCheckCut, {check_numerator, check_denominator, digits, digits_phrase(p)})
          : fill(kCheck, {check_numerator, check_denominator, goes_on ? digits + std::string(kGoesOn) : digits});
  if (goes_on || digits != signed_x) check += fill(kAlsoWritten, {signed_x});
  steps.add(std::move(check));
}

// A number too long to repeat: the same steps, by how many digits each part has.
void add_by_counts(Steps& steps, const Answer& answer) {
  const NumberFacts& facts = *answer.number.facts;
  const Fraction& fraction = answer.number.fraction;
  const bool has_point = answer.input.shape.point != NumberShape::kAbsent;
  const std::size_t a = has_point ? fraction.antiper.size() : 0;
  const std::size_t p = fraction.has_period ? fraction.period.size() : 0;
  if (facts.empty_parentheses) {
    steps.add(kEmptyParenthesesByCounts);
  } else if (facts.zero_period) {
    steps.add(kZeroPeriodByCounts);
  } else if (facts.unclosed) {
    steps.add(kUnclosedByCounts);
  }
  switch (facts.kind) {
    case DecimalKind::kInteger:
      steps.add(fill(kIsIntegerByCounts, {digits_phrase(magnitude_text(fraction.val_sott).size())}));
      break;
    case DecimalKind::kTerminating:
      steps.add(fill(kIsTerminatingByCounts, {digits_phrase(a)}));
      break;
    case DecimalKind::kPurePeriodic:
      steps.add(fill(kIsPurePeriodicByCounts, {digits_phrase(p)}));
      break;
    case DecimalKind::kMixedPeriodic:
      steps.add(fill(kIsMixedPeriodicByCounts, {digits_phrase(a), digits_phrase(p)}));
      break;
  }
  if (answer_is_negative(answer)) steps.add(kIsNegativeByCounts);
  steps.add(rule_of(facts.kind));
  if (facts.kind == DecimalKind::kInteger) {
    steps.add(kDenominatorOne);
  } else {
    steps.add(fill(kDenominatorByCounts, {denominator_makeup(facts.kind, a, p)}));
  }
  switch (facts.kind) {
    case DecimalKind::kInteger:
      steps.add(kWhyIntegerByCounts);
      break;
    case DecimalKind::kTerminating:
      steps.add(fill(kWhyTerminatingByCounts, {zeros_count(a)}));
      break;
    case DecimalKind::kPurePeriodic:
      steps.add(fill(kWhyPurePeriodicByCounts, {zeros_count(p)}));
      break;
    case DecimalKind::kMixedPeriodic:
      steps.add(fill(kWhyMixedPeriodicByCounts,
                     {zeros_count(a + p), std::to_string(a), std::to_string(p), zeros_count(a)}));
      break;
  }
  if (facts.period_of_nines) steps.add(kPeriodOfNinesByCounts);
  if (answer.reduction != Reduction::kFound) return;
  const LowestTerms& reduced = *answer.reduced;
  if (reduced.numerator == "0") {
    steps.add(kReductionOfZeroByCounts);
  } else if (reduced.divisor == "1") {
    steps.add(kReductionNoneByCounts);
  } else {
    const std::size_t longest = answer.limits.told_characters;
    steps.add(fill(kReductionByCounts, {reduced.divisor.size() <= longest
                                            ? reduced.divisor
                                            : fill(kANumberOf, {digits_phrase(reduced.divisor.size())})}));
  }
}

}  // namespace

std::string number_explanation(const Answer& answer) {
  Steps steps;
  if (answer.number.facts->told_by_counts) {
    add_by_counts(steps, answer);
  } else {
    add_told(steps, answer);
  }
  return steps.joined();
}
