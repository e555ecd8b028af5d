// An expression of the chapter's homework, such as (0.(3) + 1.2(6)) x 0.75: numbers in any of
// the program's notations, integers and fractions, joined by the four operations and powers,
// grouped by round, square and curly brackets. The line is read once, here, into a tree; its
// value, and the class's steps to it, are worked out from that tree (expression_value.h).
#ifndef FRAZIONE_CONVERSION_EXPRESSION_H_
#define FRAZIONE_CONVERSION_EXPRESSION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/limits.h"
#include "conversion/notation.h"

/// The operations between two operands.
enum class Operation { kSum, kDifference, kProduct, kQuotient, kPower };

enum class BracketKind { kRound, kSquare, kCurly };

/// An operand as it was typed, its digits without signs or separators.
struct Operand {
  enum class Kind {
    kInteger,   ///< `integer` alone
    kFraction,  ///< `integer` / `denominator`, typed as one, with no blank: 3/4
    kDecimal,   ///< `integer`, the separator, `antiperiod`, and `period` between brackets
  };
  Kind kind = Kind::kInteger;
  std::size_t at = 0;  ///< where its first character stands in the line, in bytes
  /// The digits: the integer's (or numerator's) without leading zeros, "0" when they are all
  /// zeros or there are none; the others as typed.
  std::string integer;
  std::string antiperiod;
  std::string period;
  std::string denominator;
  bool has_period = false;  ///< a period was typed and is not all zeros
  Notation notation = Notation::kOwn;
};

/// One node of the tree. Children are indices into `Expression::nodes`; an operand node's
/// `first` is an index into `Expression::operands`.
struct ExpressionNode {
  enum class Kind { kOperand, kSign, kOperation, kGroup };
  Kind kind = Kind::kOperand;
  Operation operation = Operation::kSum;    ///< with kOperation
  bool negative = false;                    ///< with kSign: a "-" rather than a "+"
  BracketKind bracket = BracketKind::kRound;  ///< with kGroup
  std::size_t first = 0;
  std::size_t second = 0;  ///< with kOperation: the right-hand operand
};

struct Expression {
  std::vector<Operand> operands;
  std::vector<ExpressionNode> nodes;
  std::size_t root = 0;
};

/// Why a line does not read as an expression.
enum class ExpressionFault {
  kNone,
  kUnclosedBracket,    ///< at the bracket that is never closed
  kUnopenedBracket,    ///< at a closing bracket with none open
  kMismatchedBracket,  ///< at a closing bracket of another kind than the one open
  kMissingOperand,     ///< where an operand should stand: behind an operator, in "()", at the end
  kSideBySide,         ///< at the second of two operands with no operator between them
  kUnknownSign,        ///< at a character that is neither a digit, an operator nor a bracket
  kBadExponent,        ///< at an exponent that is not an integer, signed or between brackets
  kBadNumber,          ///< at a number that is not written as the program reads numbers
  kTooManyOperations,  ///< past `Limits::expression_operations`
  kTooDeep,            ///< past `Limits::expression_depth` brackets, signs and powers in one another
};

struct ExpressionReading {
  Expression expression;  ///< whole only without a fault
  ExpressionFault fault = ExpressionFault::kNone;
  std::size_t fault_at = 0;  ///< where the fault was found in the line, in bytes
  /// With kMismatchedBracket, where the bracket it should have closed was opened.
  std::size_t fault_opening = 0;
  /// Whether the line holds an operator behind an operand, or a bracket that is not a number's
  /// own: whether it was meant as an expression, so that its fault is worth telling.
  bool looks_like_expression = false;
};

/// `line` read as an expression. A comma is a decimal separator, as the point is, unless
/// `comma_is_point` is false. A period's "(" is the one right behind a number's separator or
/// its decimal digits; every other bracket groups. An integer, a "/" and an integer with no blank
/// between them are one fraction operand.
ExpressionReading read_expression(std::string_view line, bool comma_is_point, const Limits& limits);

/// How many characters of `line` stand ahead of byte `at`, counting each character of UTF-8
/// once: where a fault is, as a student counts.
std::size_t character_count(std::string_view line, std::size_t at);

/// The character of `line` that begins at byte `at`, whole however many bytes it has in UTF-8.
std::string_view character_at(std::string_view line, std::size_t at);

#endif  // FRAZIONE_CONVERSION_EXPRESSION_H_
