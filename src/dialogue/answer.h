// The answer to one line, computed once: everything that any surface shows of it, the text, the
// page's mathematics and what a screen reader is told, is here or is produced from here. A number
// of millions of digits is not copied: the answer views its digits in the line, and the long
// numbers made from them are written out piece by piece when they are shown.
#ifndef FRAZIONE_DIALOGUE_ANSWER_H_
#define FRAZIONE_DIALOGUE_ANSWER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/decimal_to_fraction.h"
#include "conversion/expression.h"
#include "conversion/expression_value.h"
#include "conversion/fraction_to_decimal.h"
#include "conversion/input.h"
#include "conversion/limits.h"
#include "conversion/lowest_terms.h"
#include "conversion/prime_factors.h"
#include "dialogue/answer_options.h"

/// Whether the fraction in lowest terms was asked for, and found.
enum class Reduction { kNotAsked, kFound, kTooLong };

/// The kinds of number the class names, each with its own rule for the generating fraction.
enum class DecimalKind { kInteger, kTerminating, kPurePeriodic, kMixedPeriodic };

/// A number as the program read it, in one form whatever was typed around it: no sign, the
/// integer's digits without leading zeros ("0" when there are none), the antiperiod's digits as
/// typed, and the period's only when it is one (typed, and not all zeros). Each views the line
/// or a constant text.
struct NumberForm {
  std::string_view integer;
  std::string_view antiperiod;
  std::string_view period;
};

/// What a reduced denominator's factors say of the decimal its fraction gives, before any
/// division: only twos and fives end it, other factors make it periodic, and twos or fives
/// beside them put an antiperiod ahead of the period.
struct DenominatorFacts {
  DecimalKind kind = DecimalKind::kInteger;
  TwosAndFives parts;  ///< its twos and fives, and what is left
  /// Its prime factors, when it has at most `kMostFactoredDigits` digits; none otherwise.
  std::vector<PrimePower> factors;
  bool factored = false;
};

/// A decimal with no period, as its integer digits and its decimal digits.
struct OneUnitUp {
  std::string integer;
  std::string decimals;
};

/// What the explanation of a number states besides its fraction: set only when it is
/// explained.
struct NumberFacts {
  DecimalKind kind = DecimalKind::kInteger;
  NumberForm form;
  /// How the number was typed, where that is worth a word: the line was empty, it had no digit
  /// ("-", "."), a "()" was typed with nothing in it, a period of zeros, or a period without its
  /// ")".
  bool empty_line = false;
  bool no_digits = false;
  bool empty_parentheses = false;
  bool zero_period = false;
  bool unclosed = false;
  /// Whether it is too long to repeat its digits (`Limits::told_characters`): it is then
  /// explained by how many digits it has, and the fields below are not set.
  bool told_by_counts = false;
  bool period_of_nines = false;  ///< the period is all nines, however long the number
  /// With a period of nines, and not told by counts, the decimal it equals, one unit up in the
  /// antiperiod's last place, as a division gives it (no period, no zeros at its end): 0 and 5
  /// for 0.4(9), 1 and nothing for 0.(9).
  std::optional<OneUnitUp> one_unit_up;
  /// The number as the class writes it, when that is shorter than as typed: the shortest
  /// period, begun as early as it can be (0.3(3) is 0.(3), 2.8(28) is 2.(82)). Not set for a
  /// period of nines, which no division gives.
  /// Its integer is the number's; `shortest_kind` is its kind.
  bool shorter = false;
  std::string shortest_antiperiod;
  std::string shortest_period;
  DecimalKind shortest_kind = DecimalKind::kInteger;
  /// The lowest terms' denominator, when the fraction is reduced and that denominator is not 1.
  std::optional<DenominatorFacts> lowest_denominator;
};

/// A number's generating fraction. Set only for a number, and read only then.
struct NumberAnswer {
  Fraction fraction;
  /// The sign and the integer digits as typed, behind the leading blanks: the text ahead of the
  /// "." stays as it was typed.
  std::string_view typed_integer;
  std::optional<NumberFacts> facts;  ///< with -s
};

/// What the explanation of a fraction's decimal states of its lowest terms, n / d: set when it
/// is explained and both terms are short enough to be told (`Limits::told_characters`).
struct DivisionFacts {
  DenominatorFacts denominator;  ///< of d; its kind is the decimal's, or kInteger for d = 1
  std::string remainder;         ///< n's remainder by d, which the integer part leaves
  /// The numerator of the decimal's own generating fraction, the check back to n / d, when the
  /// decimal is whole and its digits are short enough to be told; empty otherwise.
  std::string check_numerator;
};

/// A fraction's decimal.
struct DecimalAnswer {
  bool negative = false;         ///< a "-" was typed and the numerator is not zero
  std::string integer;           ///< the decimal's integer part with that sign, when it was found
  std::string_view numerator;    ///< the numerator's value, without leading zeros: "0" for zero
  std::string_view denominator;  ///< the denominator's, likewise
  DecimalExpansion expansion;
  std::optional<DivisionFacts> facts;  ///< with -s, for terms short enough to be told
};

/// An expression's answer; for a malformed line, only how it failed to read as one.
struct ExpressionAnswer {
  ExpressionReading reading;
  ExpressionValue value;     ///< when it reads
  DecimalExpansion decimal;  ///< the result's, when it has one
};

struct Answer {
  /// The line as it was read, which `input` views: a long number's digits have been joined in it
  /// since (`typed_line` gives it as it was typed).
  std::string_view line;
  Input input;
  AnswerOptions options;
  /// The limits it was computed within, which its texts name.
  const Limits& limits;
  NumberAnswer number;                  ///< with `InputKind::kNumber`
  std::optional<DecimalAnswer> decimal;  ///< with `InputKind::kFraction`
  /// With `InputKind::kExpression`, and with a malformed line that was meant as an expression.
  std::optional<ExpressionAnswer> expression;
  Reduction reduction = Reduction::kNotAsked;
  std::optional<LowestTerms> reduced;    ///< with `Reduction::kFound`

  // A number's fraction is left for `compute_answer` to set in full, and only for a number:
  // clearing it first would cost every short number more than reading it.
  // cppcheck-suppress uninitMemberVar
  explicit Answer(const Limits& computed_within) : limits(computed_within) {}

  InputKind kind() const { return input.kind; }
  /// Whether the input was understood and its answer computed in full, within the limits.
  bool complete() const;
  /// Whether the fraction in lowest terms is shown (with -r, and found).
  bool reduced_shown() const { return options.reduce && reduction == Reduction::kFound; }
  /// Whether the answer is explained (with -s, for a number or a fraction with a decimal).
  bool explained() const;
};

/// The answer to `line`, computed with `options` within `limits`. The line's text is changed
/// meanwhile (a long number's digits are joined in place), and the answer views it and `limits`:
/// they must stay as they are while the answer is in use.
Answer compute_answer(char* line, std::size_t size, AnswerOptions options, const Limits& limits);
/// The answer views its limits, which a temporary would not outlive.
Answer compute_answer(char* line, std::size_t size, AnswerOptions options, const Limits&& limits) = delete;

/// The three component texts that an answer shows, as the splitters give them: of the number
/// typed, of the decimal of a fraction, or of the text as typed when it is neither.
struct Components {
  std::string_view integer;
  std::string_view antiper;
  std::string_view period;
};
/// Those of a fraction or of a text that is neither.
Components other_components_of(const Answer& answer);
inline Components components_of(const Answer& answer) {
  if (answer.kind() != InputKind::kNumber) return other_components_of(answer);
  const Fraction& fraction = answer.number.fraction;
  return {fraction.integer, fraction.antiper, fraction.period};
}

/// The line as it was typed, with a long number's digits where they stood before they were
/// joined.
std::string typed_line(const Answer& answer);

/// How long the line is as a page's script counts a text: in UTF-16 code units.
std::size_t typed_length(const Answer& answer);

/// The numerator of a fraction in lowest terms with its sign: none on a zero.
std::string signed_numerator(bool negative, const LowestTerms& reduced);

/// Whether the answer's fraction, as shown, is negative; a malformed line has none.
bool answer_is_negative(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_ANSWER_H_
