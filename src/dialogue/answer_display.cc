#include "dialogue/answer_display.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "dialogue/answer_text.h"
#include "dialogue/texts.h"

namespace {

// A fraction's numbers as decimal text, a "-" ahead of a negative one.
struct FractionNumbers {
  std::string whole;        // T, with a period
  std::string head;         // S
  std::string numerator;    // T - S with a period, S without
  std::string denominator;
  std::string reduced_numerator;  // where the lowest terms are shown
  std::string reduced_denominator;
};

std::string term_text(const Term& term) {
  if (term.in_word) return (term.negative ? "-" : "") + std::to_string(term.word);
  return (term.negative ? "-" : "") + std::string(term.is_zero() ? std::string_view("0") : term.digits);
}

// Whether the answer has numbers to set, and they are short enough.
bool has_formulas(const Answer& answer) {
  if (answer.kind() == InputKind::kNumber) {
    return answer.input.text.size() <= answer.limits.typeset_characters;
  }
  if (answer.kind() == InputKind::kFraction) {
    const DecimalExpansion& decimal = answer.decimal->decimal;
    if (decimal.end != ExpansionEnd::kProved) return false;
    // The length of integer.antiperiod(period), as the decimal line writes it.
    const bool has_point = !decimal.antiperiod.empty() || !decimal.period.empty();
    const std::size_t length = answer.decimal->integer.size() +
                               (has_point ? 1 + decimal.antiperiod.size() : 0) +
                               (decimal.period.empty() ? 0 : 2 + decimal.period.size());
    return length <= answer.limits.typeset_characters;
  }
  return false;
}

FractionNumbers numbers_of(const Answer& answer) {
  FractionNumbers numbers;
  if (answer.kind() == InputKind::kNumber) {
    const Fraction& fraction = answer.number.fraction;
    if (fraction.has_period) numbers.whole = term_text(fraction.val_tutto);
    numbers.head = term_text(fraction.val_sott);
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

Formula fraction_formula(std::string_view numerator, std::string_view denominator,
                         std::string_view subtrahend = {}) {
  Formula formula;
  formula.numerator = numerator;
  formula.subtrahend = subtrahend;
  formula.denominator = denominator;
  return formula;
}

// The fraction in lowest terms, as the program writes it: an integer alone over 1.
Formula reduced_formula(const FractionNumbers& numbers) {
  if (numbers.reduced_denominator != "1") {
    return fraction_formula(numbers.reduced_numerator, numbers.reduced_denominator);
  }
  Formula formula;
  formula.kind = Formula::Kind::kWhole;
  formula.numerator = numbers.reduced_numerator;
  return formula;
}

// How long a text is as a page's script counts it: in UTF-16 code units, one for each character
// but those beyond the first 65,536, which take two (a lead byte of four in UTF-8).
std::size_t script_length(std::string_view text) {
  std::size_t length = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++length;
    if (byte >= 0xF0) ++length;
  }
  return length;
}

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

}  // namespace

void show_formulas(Display& display, const Answer& answer) {
  if (!has_formulas(answer)) return;
  const FractionNumbers numbers = numbers_of(answer);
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
    digits.antiperiod = decimal.decimal.antiperiod;
    digits.period = decimal.decimal.period;
    chain.push_back(digits);
  }
  display.show_formulas(chain);
}

std::string spoken_summary(const Answer& answer) {
  const std::string_view typed = answer.line;
  const std::string typed_length = std::to_string(script_length(typed));
  const std::size_t most = answer.limits.spoken_characters;
  if (has_formulas(answer)) {
    const FractionNumbers numbers = numbers_of(answer);
    std::string said;
    std::string counted;
    if (answer.kind() == InputKind::kNumber) {
      const std::string& numerator = numbers.whole.empty() ? numbers.head : numbers.numerator;
      said = fill(texts::kSpokenNumberAnswer, {typed, spoken_fraction(numerator, numbers.denominator)});
      counted = fill(texts::kSpokenNumberCounts, {typed_length, std::to_string(digit_count(numerator)),
                                                  std::to_string(digit_count(numbers.denominator))});
    } else {
      const DecimalAnswer& decimal = *answer.decimal;
      const std::string& antiperiod = decimal.decimal.antiperiod;
      const std::string& period = decimal.decimal.period;
      std::vector<std::string> parts{fill(texts::kSpokenInteger, {decimal.integer})};
      std::vector<std::string> counts{
          fill(texts::kSpokenIntegerCount, {std::to_string(digit_count(decimal.integer))})};
      if (!antiperiod.empty()) {
        parts.push_back(fill(texts::kSpokenAntiperiod, {antiperiod}));
        counts.push_back(fill(texts::kSpokenAntiperiodCount, {std::to_string(antiperiod.size())}));
      }
      if (!period.empty()) {
        parts.push_back(fill(texts::kSpokenPeriod, {period}));
        counts.push_back(fill(texts::kSpokenPeriodCount, {std::to_string(period.size())}));
      }
      said = fill(texts::kSpokenDecimalAnswer,
                  {spoken_fraction(numbers.numerator, numbers.denominator), join(parts)});
      counted = fill(texts::kSpokenDecimalCounts, {typed_length, join(counts)});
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
  std::string last = last_answer_line(answer, most);
  if (!last.empty() && script_length(typed) <= most) return last;
  const std::string what = fill(texts::kSpokenLongAnswer, {typed_length});
  if (!last.empty()) return fill(texts::kSpokenLongAnswerWithLine, {what, last});
  return what + std::string(texts::kSpokenCountsEnd);
}
