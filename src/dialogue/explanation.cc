#include "dialogue/explanation.h"

#include <cstdint>
#include <string_view>

#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"
#include "dialogue/texts.h"

namespace {

using namespace texts;

// What the explanation needs of a well-formed number, from its shape as typed.
struct NumberOutline {
  // The number text without its leading blanks, when it has at most `Limits::told_characters`
  // characters; empty for a longer one, whose explanation speaks of how many digits it has
  // instead.
  std::string text;
  // The same without its sign ("+" or "-"), and without its period: the number as the reason is
  // told, and the digits ahead of the period. Both are empty with `text`.
  std::string bare;
  std::string plain;
  // The value of the digits ahead of the period, as written: `plain` without a "." at its end,
  // and "0" when it has no digit at all (".(0)", "-.()").
  std::string value;
  bool negative = false;      // a "-" stands ahead of the digits
  bool has_point = false;     // the text holds a "."
  bool has_opening = false;   // the text holds a "("
  bool has_period = false;    // the period has a value other than 0
  std::size_t antiper_size = 0;
  std::size_t period_size = 0;  // the period's digits as typed
};

std::string count_text(std::size_t count) { return std::to_string(count); }

// "1 cifra", "7 cifre".
std::string digits_phrase(std::size_t count) {
  return fill(count == 1 ? kOneDigit : kDigits, {count_text(count)});
}

// A value that is subtracted, in parentheses when it has a sign.
std::string operand(std::string text) {
  return !text.empty() && text[0] == '-' ? "(" + text + ")" : text;
}

std::string one_and_zeros(std::size_t zeros) { return "1" + std::string(zeros, '0'); }

std::string reduced_line(const LowestTerms& reduced, std::size_t longest_divisor) {
  if (reduced.numerator == "0") return std::string(kReducedZero);
  if (reduced.divisor == "1") return std::string(kReducedAlready);
  const std::string divisor = reduced.divisor.size() <= longest_divisor
                                  ? reduced.divisor
                                  : fill(kANumberOf, {digits_phrase(reduced.divisor.size())});
  return fill(kReducedBy, {divisor});
}

// What a period that is typed but has no value is called: "il periodo 0", "le parentesi vuote".
std::string empty_period(std::string_view period) {
  return period.empty() ? std::string(kEmptyParentheses) : fill(kThePeriod, {period});
}

// The denominator's line, with its value when it is told.
std::string denominator_line(const NumberOutline& number, const std::string& value,
                             std::string_view period) {
  const std::string head = fill(kDenominatorThe, {value.empty() ? std::string() : fill(kValueThen, {value})});
  if (number.has_period) {
    const std::string line = head + fill(kNinesForThePeriod, {digits_phrase(number.period_size)});
    if (number.antiper_size == 0) return line + std::string(kAndNoZeros);
    return line + fill(kThenZerosForTheAntiperiod, {digits_phrase(number.antiper_size)});
  }
  const std::string besides = number.has_opening ? fill(kNotCounting, {empty_period(period)}) : "";
  if (number.antiper_size == 0) return fill(kDenominatorOne, {besides});
  return head + fill(kOneThenZeros, {besides, digits_phrase(number.antiper_size)});
}

// A number without a period, short enough to repeat its digits.
std::string told_without_period(const NumberOutline& number, const Fraction& fraction,
                                std::string_view period) {
  const std::string& x = number.text;
  const std::string s = signed_text(fraction.val_sott);
  const std::string d = denominator_text(fraction.val_denom);
  std::string lines = fill(kNumeratorThe, {s});
  if (number.has_opening) {
    lines += fill(kNumeratorWithoutPointAfterRemoving, {empty_period(period)});
  } else if (number.has_point) {
    lines += kNumeratorWithoutPoint;
  } else {
    lines += kNumeratorItself;
  }
  lines += "\n" + denominator_line(number, d, period) + "\n" + std::string(kIndeed);
  const std::string& plain = number.plain;
  if (number.has_opening) {
    lines += period.empty() ? fill(kEmptyParenthesesAddNothing, {x, number.value})
                            : fill(kZeroPeriodChangesNothing, {x, plain, number.value});
  }
  if (number.antiper_size == 0) return lines + std::string(kWholeOverOne);
  lines += fill(kTimes, {plain, one_and_zeros(number.antiper_size), s});
  return lines + (number.has_opening ? std::string(kSentenceEnd) : fill(kHenceFraction, {plain, s, d}));
}

// A number with a period, short enough to repeat its digits. The reason is told without the
// sign, as it is taught, and the sign put back at the end.
std::string told_with_period(const NumberOutline& number, const Fraction& fraction,
                             std::string_view period) {
  const std::string d = denominator_text(fraction.val_denom);
  std::string n;
  write_numerator(fraction, [&n](std::string_view piece) { n += piece; });
  const std::string& bare = number.bare;
  const std::string p = "(" + std::string(period) + ")";
  const std::string shifted = one_and_zeros(number.antiper_size + number.period_size);
  const std::string t_bare = magnitude_text(fraction.val_tutto);
  const std::string s_bare = magnitude_text(fraction.val_sott);
  std::string lines =
      fill(kNumeratorDifference, {signed_text(fraction.val_tutto), operand(signed_text(fraction.val_sott))}) +
      "\n" + denominator_line(number, d, period) + "\n" +
      std::string(number.negative ? kIndeedWithoutSign : kIndeed) +
      fill(kTimesWithPeriod, {bare, shifted, t_bare, p});
  std::string factor;
  if (number.antiper_size > 0) {
    const std::string kept = one_and_zeros(number.antiper_size);
    lines += fill(kAndTimesSamePeriod, {bare, kept, s_bare, p});
    factor = fill(kFactor, {shifted, kept});
  } else {
    lines += fill(kBothSamePeriod, {t_bare, p, bare});
    factor = fill(kFactor, {shifted, "1"});
  }
  lines += fill(kCancelled, {factor, bare, t_bare, s_bare, d, number.negative ? n.substr(1) : n});
  return lines + (number.negative ? fill(kWithTheSign, {number.text, n, d}) : std::string(kSentenceEnd));
}

// A number too long to repeat: the same steps, by the number of digits.
std::string told_by_counts(const NumberOutline& number) {
  if (!number.has_period) {
    return std::string(number.has_opening ? kCountsNumeratorZeroPeriod : kCountsNumerator) + "\n" +
           denominator_line(number, "", kOnlyZeros) + "\n" + std::string(kIndeed) +
           std::string(number.has_opening ? kCountsZeroPeriodChangesNothing : "") +
           fill(kCountsTimesOneAndZeros, {count_text(number.antiper_size)});
  }
  return std::string(kCountsNumeratorDifference) + "\n" + denominator_line(number, "", "") + "\n" +
         (number.antiper_size > 0
              ? fill(kCountsIndeedTwoNumbers, {count_text(number.antiper_size + number.period_size),
                                               count_text(number.antiper_size),
                                               count_text(number.period_size)})
              : fill(kCountsIndeedOneNumber, {count_text(number.period_size)}));
}

// How often a factor appears: "non compare mai", "compare 1 volta", "compare 2 volte".
std::string appears(int count) {
  if (count == 0) return std::string(kNeverAppears);
  return count == 1 ? std::string(kAppearsOnce) : fill(kAppearsTimes, {std::to_string(count)});
}

// Digits that are shown when they are few, and counted always.
std::string shown_digits(const std::string& digits, std::size_t longest) {
  const std::string count = digits_phrase(digits.size());
  return digits.size() <= longest ? fill(kDigitsThemselves, {count, digits}) : count;
}

std::string decimal_explanation(const Answer& answer) {
  const DecimalAnswer& typed = *answer.decimal;
  const DecimalExpansion& decimal = typed.expansion;
  const LowestTerms* reduced = answer.reduction == Reduction::kFound ? &*answer.reduced : nullptr;
  const std::size_t longest = answer.limits.told_characters;
  const bool closed = decimal.end == ExpansionEnd::kProved;
  const bool ends = closed && decimal.period.empty();
  const std::string period =
      closed ? fill(kPeriodHas, {shown_digits(decimal.period, longest)})
             : fill(kPeriodNotClosed, {count_text(decimal.antiperiod.size() + decimal.period.size())});
  if (decimal.end == ExpansionEnd::kSizeLimit) return std::string(kNotSimplified);
  const std::string sign = typed.negative ? "-" : "";
  const bool told_with_digits = reduced != nullptr && typed.reduced_word != 0 &&
                                typed.numerator.size() + typed.denominator.size() <= longest;
  if (!told_with_digits) {
    const std::string lines =
        std::string(kSimplifyInGeneral) + "\n" +
        fill(ends ? kDecimalDigitsInGeneral : kAntiperiodInGeneral, {digits_phrase(decimal.antiperiod.size())}) +
        "\n";
    if (ends) return lines + std::string(kNoPeriodInGeneral);
    return lines + fill(kPeriodInGeneral, {period});
  }
  const std::string& n = reduced->numerator;
  const std::string& d = reduced->denominator;
  const std::string typed_fraction = sign + std::string(typed.numerator) + "/" + std::string(typed.denominator);
  std::string lines = reduced->divisor == "1"
                          ? fill(kSimplifiedAlready, {typed_fraction})
                          : fill(kSimplifiedBy, {typed_fraction, sign + n + "/" + d, reduced->divisor});
  if (d == "1") return lines + "\n" + fill(kWholeNumber, {sign + n});
  lines += fill(typed.negative ? kDivideThenSign : kDivide, {n, d});
  const std::uint64_t rest = typed.reduced_rest;
  const int twos = typed.twos;
  const int fives = typed.fives;
  if (twos == 0 && fives == 0) {
    lines += "\n" + fill(kNoTwosNorFives, {d});
  } else {
    lines += "\n" + fill(ends ? kDecimalDigitsFromFactors : kAntiperiodFromFactors,
                         {d, appears(twos), appears(fives), std::to_string(twos), std::to_string(fives),
                          shown_digits(decimal.antiperiod, longest)});
  }
  if (rest == 1) return lines + "\n" + std::string(kDivisionEnds);
  lines += "\n" + (twos == 0 && fives == 0 ? fill(kDenominatorNotOne, {d})
                                           : fill(kRestNotOne, {std::to_string(rest)}));
  return lines + fill(kRemaindersRepeat, {d, std::to_string(typed.reduced_word - 1), period});
}

std::string number_explanation(const Answer& answer) {
  const NumberShape& shape = answer.input.shape;
  const Fraction& fraction = answer.number.fraction;
  NumberOutline number;
  number.negative = shape.negative;
  number.has_point = shape.dot != NumberShape::kAbsent;
  number.has_opening = shape.open != NumberShape::kAbsent;
  number.has_period = fraction.has_period;
  number.antiper_size = number.has_point ? fraction.antiper.size() : 0;
  number.period_size = number.has_opening ? fraction.period.size() : 0;
  std::string lines;
  if (shape.size - shape.start > answer.limits.told_characters) {
    lines = told_by_counts(number);
  } else {
    // The number as typed, behind its leading blanks: the text ahead of the "." stands as it was,
    // and the digits behind it are the components'.
    const std::string_view integer = answer.number.typed_integer;
    const bool has_sign = shape.integer_digits > shape.start;
    number.plain = std::string(integer);
    if (number.has_point) number.plain += "." + std::string(fraction.antiper);
    number.text = number.plain;
    // A period typed without its ")" is told closed, as it was read.
    if (number.has_opening) number.text += "(" + std::string(fraction.period) + ")";
    const bool has_digits = integer.size() > (has_sign ? 1 : 0) || !fraction.antiper.empty();
    number.value = has_digits ? number.plain : "0";
    if (!number.value.empty() && number.value.back() == '.') number.value.pop_back();
    number.bare = number.text.substr(has_sign ? 1 : 0);
    const std::string_view period = number.has_opening ? fraction.period : kVuoto;
    lines = number.has_period ? told_with_period(number, fraction, period)
                              : told_without_period(number, fraction, period);
  }
  if (answer.reduction == Reduction::kFound) {
    lines += "\n" + reduced_line(*answer.reduced, answer.limits.told_characters);
  }
  return lines;
}

}  // namespace

std::string explanation_of(const Answer& answer) {
  return answer.kind() == InputKind::kFraction ? decimal_explanation(answer) : number_explanation(answer);
}
