// The value of an expression, exact, and the class's way to it: each decimal's generating
// fraction, the expression with the fractions in their place, and then one line per step, the
// innermost brackets first and, in each bracket, the powers, then the products and quotients from
// left to right, then the sums and differences. A sum goes over the least common multiple of its
// denominators, a quotient becomes a product by the reciprocal, a product is simplified before it
// is multiplied, and every value written is in lowest terms.
#ifndef FRAZIONE_CONVERSION_EXPRESSION_VALUE_H_
#define FRAZIONE_CONVERSION_EXPRESSION_VALUE_H_

#include <cstddef>
#include <string>
#include <vector>

#include "conversion/big_integer.h"
#include "conversion/expression.h"
#include "conversion/limits.h"

/// One piece of a line of working, as a writer writes it: the writer adds only blanks and the
/// language's signs.
struct WorkPiece {
  enum class Kind {
    kOperand,    ///< an operand as typed: `operand` indexes `Expression::operands`
    kValue,      ///< `value`: an integer, or a fraction written n/d
    kOperation,  ///< `operation`, between two operands
    kSign,       ///< a sign ahead of an operand: "-" when `negative`, "+" otherwise
    kOpen,       ///< a bracket of kind `bracket`
    kClose,
    kOver,       ///< the bar of a fraction whose numerator is a bracket: (5 + 19)/15
  };
  Kind kind = Kind::kValue;
  std::size_t operand = 0;
  BigRational value;
  Operation operation = Operation::kSum;
  bool negative = false;
  BracketKind bracket = BracketKind::kRound;
};
using WorkLine = std::vector<WorkPiece>;

/// A decimal operand's generating fraction, in the terms the dialogue writes for a number:
/// (whole - head)/denominator = numerator/denominator with a period, (head)/denominator without.
struct OperandFraction {
  std::size_t operand = 0;
  bool has_period = false;
  std::string whole;
  std::string head;
  std::string numerator;
  std::string denominator;
  BigRational value;  ///< in lowest terms
  bool in_lowest_terms = false;  ///< whether numerator/denominator is `value` already
};

/// Why an expression that reads has no value.
enum class ValueFault {
  kNone,
  kDivisionByZero,    ///< a quotient by 0
  kZeroToZero,        ///< 0^0
  kZeroToNegative,    ///< 0 to a negative power: a division by 0
  kPowerTooLarge,     ///< a power whose terms would pass `Limits::expression_digits`
  kTooLong,           ///< an operand or a value on the way with a term longer than that
  kExponentNotInteger,  ///< an exponent that is itself a power and comes out a fraction
};

struct ExpressionValue {
  /// The expression as read, with every operand as typed and the brackets that a fraction
  /// typed as one stands in: 3 : (1/2).
  WorkLine read;
  /// Each decimal operand's fraction, in the order they stand; an operand typed twice once.
  std::vector<OperandFraction> fractions;
  /// The expression with every operand's value in its place; empty when it would be the line as
  /// read again (no decimal, every fraction in lowest terms).
  WorkLine with_fractions;
  /// The steps, when they were asked for: each line the whole expression after one step.
  std::vector<WorkLine> steps;
  /// Whether the steps stop short, past `Limits::steps_digits`, before the value.
  bool steps_cut = false;
  ValueFault fault = ValueFault::kNone;
  BigRational result;  ///< in lowest terms, without a fault
};

/// The value of `expression`, which was read without a fault, within `limits`; with its steps
/// when `with_steps`.
ExpressionValue evaluate(const Expression& expression, bool with_steps, const Limits& limits);

#endif  // FRAZIONE_CONVERSION_EXPRESSION_VALUE_H_
