#include "dialogue/answer_display.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "dialogue/answer_text.h"
#include "dialogue/expression_display.h"
#include "dialogue/explanation_steps.h"
#include "dialogue/language.h"
#include "dialogue/texts.h"

namespace {

// Whether the answer has numbers to set, and they are short enough.
bool has_formulas(const Answer& answer) {
  if (answer.kind() == InputKind::kExpression) {
    const ExpressionAnswer& expression = *answer.expression;
    const DecimalExpansion& decimal = expression.decimal;
    return expression.value.fault == ValueFault::kNone && decimal.end == ExpansionEnd::kProved &&
           answer.line.size() <= answer.limits.typeset_characters &&
           decimal.integer.size() + decimal.antiperiod.size() + decimal.period.size() <=
               answer.limits.typeset_characters;
  }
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

// A line's words, without the line feeds ahead of them and the blank behind.
std::string_view line_words(std::string_view line) {
  return texts::without_blanks(texts::after_line_feeds(line));
}

// How long a short text is as a page's script counts it: in UTF-16 code units, one for each
// character but those beyond the first 65,536, which take two (a lead byte of four in UTF-8).
std::size_t script_length(std::string_view text) {
  std::size_t length = 0;
  for (const char c : text) {
    // Where `char` is signed, a byte from 0x80 up would be negative and the comparison with 0xF0
    // would never hold.
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing, so "è", two bytes, counts 1, while a character of
    // four bytes counts 2, both at its lead byte.
    if ((byte & 0xC0) != 0x80) ++length;
    if (byte >= 0xF0) ++length;
  }
  return length;
}

// The digits of a number, without its sign.
std::size_t digit_count(std::string_view number) {
  // The test for an empty text comes first because `number[0]` may not be read there. "-48" has 2
  // digits.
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

// How many of a folded line's first digits, and of its last, are shown; and the most of its text
// ahead of them that is kept, should a line have no digits for long.
constexpr std::size_t kShownDigits = 10;
constexpr std::size_t kMostShownText = 200;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A count as a school writes it, its thousands parted: by the comma where the comma separates
// thousands, by the point elsewhere.
std::string grouped(std::size_t count) {
  std::string text = std::to_string(count);
  const char separator = current_language().comma_read ? '.' : ',';
  for (std::size_t at = text.size(); at > 3; at -= 3) text.insert(at - 3, 1, separator);
  return text;
}

}  // namespace

void LineFold::write(std::string_view piece) {
  length_ += script_length(piece);
  const auto digits = static_cast<std::size_t>(std::count_if(piece.begin(), piece.end(), is_digit));
  digits_ += digits;
  for (const char c : piece) {
    // A character of several bytes is kept whole.
    const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (head_digits_ == kShownDigits || (head_.size() >= kMostShownText && !continues)) break;
    head_ += c;
    if (is_digit(c)) ++head_digits_;
  }
  if (digits < kShownDigits) {
    tail_ += piece;
    tail_digits_ += digits;
    trim_tail();
    return;
  }
  std::size_t at = piece.size();
  for (std::size_t seen = 0; seen < kShownDigits;) {
    if (is_digit(piece[--at])) ++seen;
  }
  tail_.assign(piece.substr(at));
  tail_digits_ = kShownDigits;
}

void LineFold::write_repeated(char c, std::size_t count) {
  if (!is_digit(c)) {
    write(std::string(count, c));
    return;
  }
  length_ += count;
  digits_ += count;
  const std::size_t to_head = std::min(count, kShownDigits - head_digits_);
  head_.append(to_head, c);
  head_digits_ += to_head;
  const std::size_t to_tail = std::min(count, kShownDigits);
  tail_.append(to_tail, c);
  tail_digits_ += to_tail;
  trim_tail();
}

// The tail starts at the first of the line's last digits.
void LineFold::trim_tail() {
  if (tail_digits_ < kShownDigits) return;
  std::size_t at = 0;
  for (; tail_digits_ > kShownDigits || !is_digit(tail_[at]); ++at) {
    if (is_digit(tail_[at])) --tail_digits_;
  }
  tail_.erase(0, at);
}

std::optional<FoldedLine> LineFold::end_line() {
  std::optional<FoldedLine> folded;
  if (digits_ > most_) {
    const std::string shown = fill(texts::kFoldedLine.for_count(digits_), {head_, tail_, grouped(digits_)});
    folded = FoldedLine{shown, length_, digits_};
  }
  length_ = digits_ = head_digits_ = tail_digits_ = 0;
  head_.clear();
  tail_.clear();
  return folded;
}

void FoldingWatcher::end_line() {
  const std::optional<FoldedLine> folded = fold_.end_line();
  if (!folded) return;
  console_.flush();
  display_.fold_line(*folded);
}

void fold_typed_line(Display& display, std::string_view prompt, std::string_view line, const Limits& limits) {
  LineFold fold(limits);
  fold.write(prompt);
  fold.write(line);
  if (const std::optional<FoldedLine> folded = fold.end_line()) display.fold_typed_line(*folded);
}

DisplayNumbers display_numbers(const Answer& answer) {
  DisplayNumbers numbers;
  if (!has_formulas(answer)) return numbers;
  numbers.set = true;
  if (answer.kind() == InputKind::kExpression) {
    const ExpressionAnswer& expression = *answer.expression;
    const Expression& read = expression.reading.expression;
    numbers.expression = math_row(expression.value.read, read);
    if (!expression.value.with_fractions.empty()) {
      numbers.with_fractions = math_row(expression.value.with_fractions, read);
    }
    const BigRational& result = expression.value.result;
    numbers.numerator = signed_decimal_digits(boost::multiprecision::numerator(result));
    numbers.denominator = decimal_digits(boost::multiprecision::denominator(result));
    numbers.integer = (result < 0 ? "-" : "") + expression.decimal.integer;
    numbers.antiperiod = expression.decimal.antiperiod;
    numbers.period = expression.decimal.period;
    return numbers;
  }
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
  if (answer.kind() == InputKind::kExpression) {
    // The expression, with its fractions, its value in lowest terms, and the value's decimal.
    Formula typed;
    typed.kind = Formula::Kind::kExpression;
    typed.expression = &numbers.expression;
    chain.push_back(typed);
    if (!numbers.with_fractions.parts.empty()) {
      Formula fractions = typed;
      fractions.expression = &numbers.with_fractions;
      chain.push_back(fractions);
    }
    if (numbers.denominator == "1") {
      Formula whole;
      whole.kind = Formula::Kind::kWhole;
      whole.numerator = numbers.numerator;
      chain.push_back(whole);
    } else {
      chain.push_back(fraction_formula(numbers.numerator, numbers.denominator));
      Formula digits;
      digits.kind = Formula::Kind::kDecimal;
      digits.integer = numbers.integer;
      digits.antiperiod = numbers.antiperiod;
      digits.period = numbers.period;
      chain.push_back(digits);
    }
    display.show_formulas(chain, ChainPlace());
    return;
  }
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
  // The chain says what the fraction line or the decimal line says; with -r the line of the
  // lowest terms comes after that one.
  ChainPlace place;
  place.in_line = true;
  place.lines_back = answer.options.reduce ? 1 : 0;
  place.label = line_words(answer.kind() == InputKind::kNumber ? texts::kFractionLine : texts::kDecimalLine);
  display.show_formulas(chain, place);
}

std::string spoken_summary(const Answer& answer, const DisplayNumbers& numbers) {
  const std::size_t length = typed_length(answer);
  const std::string length_text = std::to_string(length);
  const std::size_t most = answer.limits.spoken_characters;
  if (numbers.set && answer.kind() != InputKind::kExpression) {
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
