// A fraction's decimal, explained: the reduction, the kind of decimal that the denominator's
// factors give and why, the division, and the decimal's own generating fraction as the check.
#include <algorithm>
#include <string>
#include <string_view>

#include "conversion/word_arithmetic.h"
#include "dialogue/explanation_steps.h"
#include "dialogue/texts.h"

namespace {

using namespace texts;

// `digits`, a number of at least 1, less one.
std::string one_less(std::string digits) {
  // Borrows from the right: zeros at the end become nines until another digit is met, and that
  // digit drops by one, so 1200 gives 1199. The loop tests no lower bound; only a number of at
  // least 1 is sure to stop it.
  std::size_t place = digits.size();
  while (digits[place - 1] == '0') digits[--place] = '9';
  --digits[place - 1];
  // The borrow can leave a zero in front, as 100 gives 099; from 1 nothing but zero is left, and
  // it is written as "0".
  const std::string_view value = without_leading_zeros(digits);
  return value.empty() ? "0" : std::string(value);
}

// The antiperiod's length, or the decimals' of a decimal that ends, from the exponents.
std::string exponents_step(const DenominatorFacts& facts) {
  const int twos = facts.parts.twos;
  const int fives = facts.parts.fives;
  // The larger exponent counts: 12 = 2^2 x 3 has twos 2 and fives 0, so the text names the
  // exponent of 2 and the length is 2, as in 0.58(3). The caller skips this step for a pure
  // periodic decimal, where both exponents would be 0.
  const std::string_view which = fives == 0 ? kExponentOfTwo : twos == 0 ? kExponentOfFive : kLargerExponent;
  return fill(facts.kind == DecimalKind::kTerminating ? kDecimalDigitsFromExponents : kAntiperiodFromExponents,
              {which, std::to_string(std::max(twos, fives))});
}

// A fraction whose terms are too long to be told: the same steps in general.
std::string told_in_general(const Answer& answer) {
  const DecimalExpansion& decimal = answer.decimal->expansion;
  const bool closed = decimal.end == ExpansionEnd::kProved;
  Steps steps;
  steps.add(kSimplifyInGeneral);
  // An empty period alone does not mean that the decimal ends: a division stopped before its proof
  // must take the other branch.
  if (closed && decimal.period.empty()) {
    steps.add(fill(kDecimalDigitsInGeneral, {digits_phrase(decimal.antiperiod.size())}));
    steps.add(kNoPeriodInGeneral);
  } else {
    steps.add(fill(kAntiperiodInGeneral, {digits_phrase(decimal.antiperiod.size())}));
    steps.add(fill(kPeriodInGeneral,
                   {closed ? fill(kPeriodHas, {digits_phrase(decimal.period.size())})
                           : fill(kPeriodNotClosed, {std::to_string(decimal.antiperiod.size() + decimal.period.size())})}));
  }
  return steps.joined();
}

}  // namespace

// Adds the steps in reading order and returns as soon as the rest does not apply: past the size
// limit, for zero, without facts, for an integer, for a period that did not close, or where the
// check is not written out. The answer must hold a decimal, and reduced terms too whenever the
// facts are there, since both are read without a test.
std::string decimal_explanation(const Answer& answer) {
  const DecimalAnswer& typed = *answer.decimal;
  const DecimalExpansion& decimal = typed.expansion;
  if (decimal.end == ExpansionEnd::kSizeLimit) return std::string(kNotSimplified);
  const std::string fraction = std::string(typed.numerator) + "/" + std::string(typed.denominator);
  if (typed.numerator == "0") return fill(kFractionOfZero, {fraction});
  if (!typed.facts) return told_in_general(answer);
  const DivisionFacts& facts = *typed.facts;
  const LowestTerms& reduced = *answer.reduced;
  const std::string& n = reduced.numerator;
  const std::string& d = reduced.denominator;
  const std::string lowest = n + "/" + d;
  // The terms carry no sign, so -14/24 is reduced and divided as 14/24; the sign is put back only
  // in the lines that state the signed result.
  const std::string sign = typed.negative ? "-" : "";
  Steps steps;
  if (typed.negative) steps.add(fill(kFractionNegative, {fraction}));
  steps.add(reduction_step(typed.numerator, typed.denominator, reduced, ""));
  const DecimalKind kind = facts.denominator.kind;
  // The denominator divides the numerator, so a product is check enough: 6/3 gives 2, and 2 times
  // 3 is 6 again.
  if (kind == DecimalKind::kInteger) {
    steps.add(fill(kApparent, {fraction, typed.numerator, typed.denominator, n}));
    if (typed.negative) steps.add(fill(kWithSign, {sign + fraction, sign + n}));
    steps.add(fill(kCheckProduct, {sign + n, typed.denominator, sign + std::string(typed.numerator)}));
    return steps.joined();
  }
  steps.add(kind_step(facts.denominator, d, lowest));
  if (kind != DecimalKind::kPurePeriodic) steps.add(exponents_step(facts.denominator));
  const bool closed = decimal.end == ExpansionEnd::kProved;
  if (kind != DecimalKind::kTerminating) {
    const std::size_t found = decimal.antiperiod.size() + decimal.period.size();
    // A remainder is below d and here never 0, which leaves d - 1 values: for 12 these are 1 to
    // 11, so one must come back. The subtraction works on text, so d may have any length.
    steps.add(fill(kRemaindersRepeat, {d, one_less(d),
                                       closed ? fill(kPeriodHas, {digits_phrase(decimal.period.size())})
                                              : fill(kPeriodNotClosed, {std::to_string(found)})}));
  }
  if (decimal.integer != "0") steps.add(fill(kIntegerPart, {n, d, decimal.integer, facts.remainder}));
  // Without a proved end there is no whole decimal to write or to check.
  if (!closed) return steps.joined();
  const std::string written = notation(decimal.integer, decimal.antiperiod, decimal.period);
  if (written.size() > answer.limits.told_characters) {
    steps.add(decimal.period.empty() ? fill(kResultLongTerminating, {fraction, digits_phrase(decimal.antiperiod.size())})
                                     : fill(kResultLong, {fraction, digits_phrase(decimal.period.size())}));
  } else {
    if (decimal.period.empty()) {
      steps.add(fill(kDivisionEnds, {n, d, written}));
    } else {
      bool cut = false;
      const std::string digits =
          first_digits(decimal.integer, decimal.antiperiod, decimal.period, answer.limits.checked_digits, cut);
      steps.add(fill(kDivisionGoesOn, {n, d, digits, decimal.period}));
    }
    steps.add(fill(kResult, {fraction, written}));
    if (typed.negative) steps.add(fill(kWithSign, {sign + fraction, sign + written}));
  }
  if (facts.check_numerator.empty()) {
    steps.add(fill(kCheckBackLong, {lowest}));
    return steps.joined();
  }
  // For 0.58(3) this is 900, a nine for the period's digit and two zeros for the antiperiod's; for
  // 2.5 it is 10.
  const std::string check_denominator =
      denominator_text(denominatore(decimal.antiperiod.size(), decimal.period.size(), !decimal.period.empty()));
  // With a sign, the sign stands ahead of each fraction of the chain.
  const std::string built = facts.check_numerator + "/" + check_denominator;
  std::string chain = sign + built;
  if (!decimal.period.empty()) {
    // All the digits less those ahead of the period: 0.58(3) gives 0583 and 058, so (583-58)/900
    // goes in front of 525/900. For 0.(3) the head is only 0, which is stripped to nothing and
    // must be written back, as in (3-0)/9.
    const std::string whole = decimal.integer + decimal.antiperiod + decimal.period;
    const std::string head = decimal.integer + decimal.antiperiod;
    const std::string_view t = without_leading_zeros(whole);
    const std::string_view s = without_leading_zeros(head);
    chain = sign + "(" + std::string(t.empty() ? "0" : t) + "-" + std::string(s.empty() ? "0" : s) + ")/" +
            check_denominator + " = " + chain;
  }
  // 525/900 still needs the link to 7/12, while 0.1 gives 1/10 at once, and the same fraction
  // would stand twice.
  if (built != lowest) chain += " = " + sign + lowest;
  steps.add(fill(kCheckBack, {sign + written, chain}));
  return steps.joined();
}
