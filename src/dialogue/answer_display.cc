#include "dialogue/answer_display.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "dialogue/answer_text.h"
#include "dialogue/explanation_steps.h"
#include "dialogue/texts.h"

namespace {

// Whether the answer has numbers to set, and they are short enough.
bool has_formulas(const Answer& answer) {
  if (answer.kind() == InputKind::kNumber) {
    return answer.input.text.size() <= answer.limits.typeset_characters;
  }
  return answer.kind() == InputKind::kFraction &&
         answer.decimal->expansion.end == ExpansionEnd::kProved &&
         decimal_text_length(answer) <= answer.limits.typeset_characters;
}

Formula fraction_formula(std::string_view numerator, std::string_view denominator,
                         std::string_view subtrahend = {}) {
  Formula formula;
  formula.numerator = numerator;
  formula.subtrahend = subtrahend;
  formula.denominator = denominator;
  return formula;
}

// The fraction in lowest terms, as the program writes it: an integer alone over 1.
Formula reduced_formula(const DisplayNumbers& numbers) {
  if (numbers.reduced_denominator != "1") {
    return fraction_formula(numbers.reduced_numerator, numbers.reduced_denominator);
  }
  Formula formula;
  formula.kind = Formula::Kind::kWhole;
  formula.numerator = numbers.reduced_numerator;
  return formula;
}

// How long a short text is as a page's script counts it: in UTF-16 code units, one for each
// character but those beyond the first 65,536, which take two (a lead byte of four in UTF-8).
std::size_t script_length(std::string_view text) {
  std::size_t length = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++length;
    if (byte >= 0xF0) ++length;
  }
  return length;
}

// The digits of a number, without its sign.
std::size_t digit_count(std::string_view number) {
  return number.size() - (!number.empty() && number[0] == '-' ? 1 : 0);
}

std::string spoken_fraction(std::string_view numerator, std::string_view denominator) {
  return fill(texts::kSpokenFraction, {numerator, denominator});
}

std::string join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += texts::kSpokenListSeparator;
    joined += part;
  }
  return joined;
}

// How many digits each part of a fraction's decimal has, behind its kind, as a summary of the
// answer.
std::string decimal_counts(const Answer& answer, const std::string& length_text) {
  const DecimalExpansion& expansion = answer.decimal->expansion;
  const auto count = [](const PluralText& text, std::size_t digits) {
    return fill(text.for_count(digits), {std::to_string(digits)});
  };
  std::vector<std::string> counts;
  if (has_point(expansion)) {
    const DecimalKind kind = expansion.period.empty()         ? DecimalKind::kTerminating
                             : expansion.antiperiod.empty() ? DecimalKind::kPurePeriodic
                                                            : DecimalKind::kMixedPeriodic;
    counts.emplace_back(kind_word(kind));
  }
  counts.push_back(count(texts::kSpokenIntegerCount, digit_count(answer.decimal->integer)));
  if (!expansion.antiperiod.empty()) counts.push_back(count(texts::kSpokenAntiperiodCount, expansion.antiperiod.size()));
  if (!expansion.period.empty()) counts.push_back(count(texts::kSpokenPeriodCount, expansion.period.size()));
  return fill(texts::kSpokenDecimalCounts, {length_text, join(counts)});
}

}  // namespace

DisplayNumbers display_numbers(const Answer& answer) {
  DisplayNumbers numbers;
  if (!has_formulas(answer)) return numbers;
  numbers.set = true;
  if (answer.kind() == InputKind::kNumber) {
    const Fraction& fraction = answer.number.fraction;
    if (fraction.has_period) numbers.whole = signed_text(fraction.val_tutto);
    numbers.head = signed_text(fraction.val_sott);
    write_numerator(fraction, [&numbers](std::string_view piece) { numbers.numerator += piece; });
    numbers.denominator = denominator_text(fraction.val_denom);
  } else {
    const DecimalAnswer& decimal = *answer.decimal;
    numbers.numerator = (decimal.negative ? "-" : "") + std::string(decimal.numerator);
    numbers.denominator = decimal.denominator;
  }
  if (answer.reduced_shown()) {
    numbers.reduced_numerator = signed_numerator(answer_is_negative(answer), *answer.reduced);
    numbers.reduced_denominator = answer.reduced->denominator;
  }
  return numbers;
}

void show_formulas(Display& display, const Answer& answer, const DisplayNumbers& numbers) {
  if (!numbers.set) return;
  const bool reduced = !numbers.reduced_numerator.empty();
  std::vector<Formula> chain;
  if (answer.kind() == InputKind::kNumber) {
    const std::string* last = &numbers.head;
    if (numbers.whole.empty()) {
      chain.push_back(fraction_formula(numbers.head, numbers.denominator));
    } else {
      chain.push_back(fraction_formula(numbers.whole, numbers.denominator, numbers.head));
      chain.push_back(fraction_formula(numbers.numerator, numbers.denominator));
      last = &numbers.numerator;
    }
    // An integer over 1 is written as the integer alone, which is no repeat.
    const bool same = numbers.reduced_numerator == *last && numbers.reduced_denominator == numbers.denominator;
    if (reduced && (!same || numbers.reduced_denominator == "1")) chain.push_back(reduced_formula(numbers));
  } else {
    const DecimalAnswer& decimal = *answer.decimal;
    chain.push_back(fraction_formula(numbers.numerator, numbers.denominator));
    const bool same = numbers.reduced_numerator == numbers.numerator &&
                      numbers.reduced_denominator == numbers.denominator;
    // A whole number in lowest terms is the decimal that follows.
    if (reduced && numbers.reduced_denominator != "1" && !same) chain.push_back(reduced_formula(numbers));
    Formula digits;
    digits.kind = Formula::Kind::kDecimal;
    digits.integer = decimal.integer;
    digits.antiperiod = decimal.expansion.antiperiod;
    digits.period = decimal.expansion.period;
    chain.push_back(digits);
  }
  display.show_formulas(chain);
}

std::string spoken_summary(const Answer& answer, const DisplayNumbers& numbers) {
  const std::size_t length = typed_length(answer);
  const std::string length_text = std::to_string(length);
  const std::size_t most = answer.limits.spoken_characters;
  if (numbers.set) {
    std::string said;
    std::string counted;
    if (answer.kind() == InputKind::kNumber) {
      const std::string& numerator = numbers.whole.empty() ? numbers.head : numbers.numerator;
      // The number as typed: the text is short, as it has numbers to set.
      said = fill(texts::kSpokenNumberAnswer,
                  {typed_line(answer), spoken_fraction(numerator, numbers.denominator)});
      counted = fill(texts::kSpokenNumberCounts, {length_text, std::to_string(digit_count(numerator)),
                                                  std::to_string(digit_count(numbers.denominator))});
    } else {
      const DecimalAnswer& decimal = *answer.decimal;
      const std::string& antiperiod = decimal.expansion.antiperiod;
      const std::string& period = decimal.expansion.period;
      std::vector<std::string> parts{fill(texts::kSpokenInteger, {decimal.integer})};
      if (!antiperiod.empty()) parts.push_back(fill(texts::kSpokenAntiperiod, {antiperiod}));
      if (!period.empty()) parts.push_back(fill(texts::kSpokenPeriod, {period}));
      said = fill(texts::kSpokenDecimalAnswer,
                  {spoken_fraction(numbers.numerator, numbers.denominator), join(parts)});
      counted = decimal_counts(answer, length_text);
    }
    if (!numbers.reduced_numerator.empty()) {
      said += fill(texts::kSpokenReduced,
                   {numbers.reduced_denominator == "1"
                        ? numbers.reduced_numerator
                        : spoken_fraction(numbers.reduced_numerator, numbers.reduced_denominator)});
    }
    if (script_length(said) + 1 <= most) return said + std::string(texts::kSpokenEnd);
    return counted + std::string(texts::kSpokenCountsEnd);
  }
  if (answer.kind() == InputKind::kFraction && answer.decimal->expansion.end == ExpansionEnd::kProved) {
    // The decimal is too long to set, yet its kind and lengths are known and short to say; so is
    // the fraction in lowest terms, unless its terms are long too.
    std::string counted = decimal_counts(answer, length_text);
    const std::string end(texts::kSpokenCountsEnd);
    if (answer.reduced_shown()) {
      const LowestTerms& reduced = *answer.reduced;
      if (reduced.numerator.size() + reduced.denominator.size() < most) {
        const std::string numerator = signed_numerator(answer_is_negative(answer), reduced);
        const std::string with_reduced =
            counted + fill(texts::kSpokenReduced, {reduced.denominator == "1"
                                                        ? numerator
                                                        : spoken_fraction(numerator, reduced.denominator)});
        if (script_length(with_reduced + end) <= most) counted = with_reduced;
      }
    }
    return counted + end;
  }
  std::string last = last_answer_line(answer, most);
  if (!last.empty() && length <= most) return last;
  const std::string what = fill(texts::kSpokenLongAnswer, {length_text});
  if (!last.empty()) return fill(texts::kSpokenLongAnswerWithLine, {what, last});
  return what + std::string(texts::kSpokenCountsEnd);
}
