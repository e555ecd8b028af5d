#include "dialogue/answer.h"

#include <algorithm>
#include <utility>

#include "conversion/word_arithmetic.h"
#include "dialogue/language.h"
#include "dialogue/texts.h"

namespace {

// The value of a text of digits as it is shown: no leading zeros, "0" for zero.
std::string_view shown_value(std::string_view digits) {
  const std::string_view value = without_leading_zeros(digits);
  return value.empty() ? "0" : value;
}

// The decimal that integer.antiperiod(9) equals: one unit up in the antiperiod's last place,
// carried as far as it goes, and then without the zeros at its end.
OneUnitUp one_unit_up(std::string_view integer, std::string_view antiperiod) {
  std::string digits = std::string(integer) + std::string(antiperiod);
  std::size_t place = digits.size();
  while (place > 0 && digits[place - 1] == '9') digits[--place] = '0';
  if (place == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[place - 1];
  }
  const std::size_t point = digits.size() - antiperiod.size();
  OneUnitUp up{digits.substr(0, point), digits.substr(point)};
  while (!up.decimals.empty() && up.decimals.back() == '0') up.decimals.pop_back();
  return up;
}

bool all_nines(std::string_view digits) {
  return !digits.empty() && digits.find_first_not_of('9') == std::string_view::npos;
}

// The shortest period that repeats to make `period`, and then, while the antiperiod ends in
// the period's last digit, the period turned back by one digit into the antiperiod. False when
// the number is as short as it can be written.
bool shorten(std::string& antiperiod, std::string& period) {
  const std::size_t typed = antiperiod.size() + period.size();
  const std::size_t p = period.size();
  for (std::size_t length = 1; length < p; ++length) {
    if (p % length != 0) continue;
    if (period.compare(length, std::string::npos, period, 0, p - length) == 0) {
      period.resize(length);
      break;
    }
  }
  while (!antiperiod.empty() && antiperiod.back() == period.back()) {
    period.insert(period.begin(), antiperiod.back());
    period.pop_back();
    antiperiod.pop_back();
  }
  return antiperiod.size() + period.size() < typed;
}

DenominatorFacts denominator_facts(std::string_view denominator) {
  DenominatorFacts facts;
  facts.parts = twos_and_fives(denominator);
  if (facts.parts.rest == "1") {
    facts.kind = denominator == "1" ? DecimalKind::kInteger : DecimalKind::kTerminating;
  } else {
    facts.kind = facts.parts.twos == 0 && facts.parts.fives == 0 ? DecimalKind::kPurePeriodic
                                                                 : DecimalKind::kMixedPeriodic;
  }
  facts.factored = denominator.size() <= kMostFactoredDigits;
  if (facts.factored) facts.factors = prime_factors(word_of(denominator));
  return facts;
}

void find_number_facts(Answer& answer) {
  const NumberShape& shape = answer.input.shape;
  const Fraction& fraction = answer.number.fraction;
  NumberFacts& facts = answer.number.facts.emplace();
  const bool has_point = shape.point != NumberShape::kAbsent;
  const bool has_opening = shape.opening != NumberShape::kAbsent;
  const std::size_t antiperiod_digits = has_point ? fraction.antiper.size() : 0;
  if (fraction.has_period) {
    facts.kind = antiperiod_digits == 0 ? DecimalKind::kPurePeriodic : DecimalKind::kMixedPeriodic;
  } else {
    facts.kind = antiperiod_digits == 0 ? DecimalKind::kInteger : DecimalKind::kTerminating;
  }
  facts.empty_line = shape.size == shape.start;
  const std::size_t integer_end = has_point ? shape.point : shape.antiper_end();
  facts.no_digits = !facts.empty_line && shape.integer_digits == integer_end &&
                    antiperiod_digits == 0 && (!has_opening || fraction.period.empty());
  facts.unclosed = has_opening && shape.close == NumberShape::kAbsent;
  facts.empty_parentheses = has_opening && !facts.unclosed && fraction.period.empty();
  facts.zero_period = has_opening && !fraction.period.empty() && !fraction.has_period;
  facts.told_by_counts = shape.size - shape.start > answer.limits.told_characters;
  if (!facts.told_by_counts) {
    const std::string_view integer =
        without_leading_zeros(answer.input.text.substr(shape.integer_digits, integer_end - shape.integer_digits));
    facts.form = {integer.empty() ? kZero : integer, has_point ? fraction.antiper : std::string_view(),
                  fraction.has_period ? fraction.period : std::string_view()};
  }
  facts.period_of_nines = fraction.has_period && all_nines(fraction.period);
  if (facts.told_by_counts) return;
  if (facts.period_of_nines) {
    facts.one_unit_up = one_unit_up(facts.form.integer, facts.form.antiperiod);
  } else if (fraction.has_period) {
    facts.shortest_antiperiod = std::string(facts.form.antiperiod);
    facts.shortest_period = std::string(facts.form.period);
    facts.shorter = shorten(facts.shortest_antiperiod, facts.shortest_period);
    facts.shortest_kind = facts.shortest_antiperiod.empty() ? DecimalKind::kPurePeriodic : DecimalKind::kMixedPeriodic;
  }
  if (answer.reduction == Reduction::kFound && answer.reduced->denominator != "1") {
    facts.lowest_denominator = denominator_facts(answer.reduced->denominator);
  }
}

void reduce_number(Answer& answer) {
  const Fraction& fraction = answer.number.fraction;
  std::string numerator;
  write_numerator(fraction, [&numerator](std::string_view piece) { numerator += piece; });
  if (numerator[0] == '-') numerator.erase(0, 1);
  std::optional<LowestTerms> reduced =
      lowest_terms(numerator, fraction.has_period ? fraction.period : std::string_view(),
                   fraction.val_denom, answer.limits);
  answer.reduction = reduced ? Reduction::kFound : Reduction::kTooLong;
  answer.reduced = std::move(reduced);
}

void answer_number(Answer& answer, char* line) {
  const NumberShape& shape = answer.input.shape;
  const std::string_view text = answer.input.text;
  const std::size_t integer_end = shape.point != NumberShape::kAbsent ? shape.point : shape.size;
  // The text ahead of the "." is never moved by the join.
  answer.number.typed_integer = text.substr(shape.start, integer_end - shape.start);
  Fraction& fraction = answer.number.fraction;
  generating_fraction(line, shape, fraction);
  if (answer.options.reduce) reduce_number(answer);
  if (answer.options.explain) find_number_facts(answer);
}

void find_division_facts(Answer& answer) {
  const LowestTerms& reduced = *answer.reduced;
  const DecimalAnswer& typed = *answer.decimal;
  const std::size_t longest = answer.limits.told_characters;
  if (typed.expansion.end == ExpansionEnd::kSizeLimit || reduced.numerator == "0" ||
      typed.numerator.size() + typed.denominator.size() > longest) {
    return;
  }
  DivisionFacts& facts = answer.decimal->facts.emplace();
  facts.denominator = denominator_facts(reduced.denominator);
  facts.remainder = remainder_of(reduced.numerator, reduced.denominator);
  const DecimalExpansion& decimal = answer.decimal->expansion;
  const std::string whole = decimal.integer + decimal.antiperiod + decimal.period;
  // The check writes the decimal: only one short enough to be written.
  const std::size_t written = whole.size() + (has_point(decimal) ? 1 : 0) + (decimal.period.empty() ? 0 : 2);
  if (decimal.end == ExpansionEnd::kProved && written <= longest) {
    const std::string head = decimal.integer + decimal.antiperiod;
    if (decimal.period.empty()) {
      facts.check_numerator = std::string(shown_value(head));
    } else {
      difference({false, without_leading_zeros(whole)}, {false, without_leading_zeros(head)},
                 [&facts](std::string_view piece) { facts.check_numerator += piece; });
    }
  }
}

void answer_fraction(Answer& answer) {
  const FractionShape& typed = answer.input.fraction;
  DecimalAnswer& decimal = answer.decimal.emplace();
  decimal.numerator = shown_value(typed.numerator);
  decimal.denominator = shown_value(typed.denominator);
  decimal.negative = typed.negative && decimal.numerator != "0";
  decimal.expansion = decimal_expansion(decimal.numerator, decimal.denominator, answer.limits);
  const ExpansionEnd end = decimal.expansion.end;
  if (end == ExpansionEnd::kZeroDenominator) return;
  if (end != ExpansionEnd::kSizeLimit) {
    decimal.integer = (decimal.negative ? "-" : "") + decimal.expansion.integer;
  }
  if (!answer.options.reduce && !answer.options.explain) return;
  std::optional<LowestTerms> reduced =
      lowest_terms_of(decimal.numerator, decimal.denominator, answer.limits);
  answer.reduction = reduced ? Reduction::kFound : Reduction::kTooLong;
  if (!reduced) return;
  answer.reduced = std::move(reduced);
  if (answer.options.explain) find_division_facts(answer);
}

}  // namespace

bool Answer::complete() const {
  const bool reduced_in_full = !options.reduce || reduction != Reduction::kTooLong;
  switch (input.kind) {
    case InputKind::kNumber:
      return reduced_in_full;
    case InputKind::kFraction:
      return decimal->expansion.end == ExpansionEnd::kProved && reduced_in_full;
    case InputKind::kExpression:
      return expression->value.fault == ValueFault::kNone && expression->decimal.end == ExpansionEnd::kProved;
    case InputKind::kMalformed:
      break;
  }
  return false;
}

namespace {

// A number written with dots or marks, rewritten in place in the program's notation, which is
// never longer, and read as that; or what is wrong with it.
void read_other_notation(Answer& answer, char* line) {
  NotationReading reading = read_notation(answer.input.text);
  answer.input.notation = reading.notation;
  answer.input.fault = reading.fault;
  if (reading.notation == Notation::kOwn || reading.fault != NotationFault::kNone ||
      reading.rewritten.size() > answer.line.size()) {
    return;
  }
  std::copy(reading.rewritten.begin(), reading.rewritten.end(), line);
  answer.line = std::string_view(line, reading.rewritten.size());
  answer.input = Input();
  read_input(answer.line, answer.input);
  answer.input.notation = reading.notation;
}

// A line that is neither a number nor a fraction, read as an expression: its value, or why it
// does not read where it was meant as one.
void read_as_expression(Answer& answer, bool comma_is_point) {
  ExpressionReading reading = read_expression(answer.line, comma_is_point, answer.limits);
  if (reading.fault != ExpressionFault::kNone && !reading.looks_like_expression) return;
  ExpressionAnswer& expression = answer.expression.emplace();
  expression.reading = std::move(reading);
  if (expression.reading.fault != ExpressionFault::kNone) return;
  answer.input.kind = InputKind::kExpression;
  expression.value = evaluate(expression.reading.expression, answer.options.explain, answer.limits);
  if (expression.value.fault != ValueFault::kNone) return;
  const BigRational& result = expression.value.result;
  const BigInteger numerator = boost::multiprecision::numerator(result);
  expression.decimal = decimal_expansion(decimal_digits(abs(numerator)),
                                         decimal_digits(boost::multiprecision::denominator(result)), answer.limits);
}

}  // namespace

// Compiled in one piece with the reading and the short route, so that a short number's values
// are stored once, where the answer holds them.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
Answer compute_answer(char* line, std::size_t size, AnswerOptions options, const Limits& limits) {
  Answer answer(limits);
  answer.line = std::string_view(line, size);
  const bool comma_is_point = current_language().comma_read;
  read_input(answer.line, answer.input, comma_is_point);
  if (answer.input.kind == InputKind::kMalformed) {
    // Where the comma separates thousands, 1,234 is not 1.234, in any notation.
    if (!comma_is_point && answer.input.text.find(',') != std::string_view::npos) {
      answer.input.fault = NotationFault::kComma;
    } else {
      read_other_notation(answer, line);
    }
  }
  answer.options = options;
  if (answer.input.kind == InputKind::kMalformed) read_as_expression(answer, comma_is_point);
  if (answer.input.kind == InputKind::kNumber) answer_number(answer, line);
  if (answer.input.kind == InputKind::kFraction) answer_fraction(answer);
  return answer;
}

bool Answer::explained() const {
  if (!options.explain) return false;
  if (input.kind == InputKind::kNumber) return true;
  if (input.kind == InputKind::kExpression) return expression->value.fault == ValueFault::kNone;
  return input.kind == InputKind::kFraction && decimal->expansion.end != ExpansionEnd::kZeroDenominator;
}

Components other_components_of(const Answer& answer) {
  const Input& input = answer.input;
  if (answer.kind() == InputKind::kFraction) {
    const DecimalExpansion& decimal = answer.decimal->expansion;
    switch (decimal.end) {
      case ExpansionEnd::kProved:
        // The decimal as the program writes it, integer.antiperiod(period), split as any number:
        // a decimal that ends has no period, and an integer no antiperiod either.
        return {answer.decimal->integer, has_point(decimal) ? std::string_view(decimal.antiperiod) : kVuoto,
                decimal.period.empty() ? kVuoto : std::string_view(decimal.period)};
      case ExpansionEnd::kDigitLimit:
        return {answer.decimal->integer, decimal.antiperiod, texts::kPeriodNotFound};
      case ExpansionEnd::kSizeLimit:
        return {texts::kNotComputed, texts::kNotComputed, texts::kNotComputed};
      case ExpansionEnd::kZeroDenominator:
        break;
    }
  }
  return {intero(input.text, input.shape), antiperiodo(input.text, input.shape),
          periodo(input.text, input.shape)};
}

// Only a long number's digits are joined, from its "." on: the text ahead of it, and the blanks
// behind the number, are as typed, and the digits between are the components'.
std::string typed_line(const Answer& answer) {
  const std::string_view line = answer.line;
  if (answer.kind() != InputKind::kNumber || answer.number.fraction.val_tutto.in_word) {
    return std::string(line);
  }
  const NumberShape& shape = answer.input.shape;
  const Fraction& fraction = answer.number.fraction;
  if (shape.point == NumberShape::kAbsent) return std::string(line);
  std::string typed(line.substr(0, shape.point));
  typed += ".";
  typed += fraction.antiper;
  if (shape.opening != NumberShape::kAbsent) (typed += "(") += fraction.period;
  if (shape.close != NumberShape::kAbsent) typed += ")";
  return typed += line.substr(shape.size);
}

// One unit for each character but those beyond the first 65,536, which take two (a lead byte of
// four in UTF-8). A number or a fraction is all ASCII, before its digits are joined and after.
std::size_t typed_length(const Answer& answer) {
  if (answer.kind() == InputKind::kNumber || answer.kind() == InputKind::kFraction) return answer.line.size();
  std::size_t length = 0;
  for (const char c : answer.line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++length;
    if (byte >= 0xF0) ++length;
  }
  return length;
}

std::string signed_numerator(bool negative, const LowestTerms& reduced) {
  return (negative && reduced.numerator != "0" ? "-" : "") + reduced.numerator;
}

bool answer_is_negative(const Answer& answer) {
  if (answer.kind() == InputKind::kFraction) return answer.decimal->negative;
  if (answer.kind() == InputKind::kMalformed) return false;
  if (answer.kind() == InputKind::kExpression) {
    return answer.expression->value.fault == ValueFault::kNone && answer.expression->value.result < 0;
  }
  const Fraction& fraction = answer.number.fraction;
  if (!fraction.has_period) return fraction.val_sott.negative;
  // A numerator T - S is zero only when T and S are the same, which a period that is not all
  // zeros rules out: its sign is T's.
  return fraction.val_tutto.negative;
}
