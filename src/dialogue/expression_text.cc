/*
 * Turns a finished Answer holding an expression into the text the user sees, or into the reason it
 * could not be read or has no value. Values, steps and fractions arrive ready; what is chosen here
 * is signs, separators and messages. The piece writers are templates, so the same code writes
 * straight to a Console or gathers a whole string in a TextOut. When a value has a fault,
 * write_expression_lines already gives the reason and write_expression_result then stays silent,
 * so a caller using both shows it once.
 */
#include "dialogue/expression_text.h"

#include <string_view>

#include "dialogue/decimal_writing.h"
#include "dialogue/language.h"
#include "dialogue/texts.h"

namespace {

// Gathers what a writer writes, for the texts that are made whole before they go out.
struct TextOut {
  std::string text;
  void write(std::string_view piece) { text += piece; }
};

// The minus can come only from the numerator, since the rational type keeps its denominator
// positive: -11/5 gives "-11/5", and -4, whose denominator is 1, gives "-4".
template <typename Out>
void write_value(Out& out, const BigRational& value) {
  const BigInteger denominator = boost::multiprecision::denominator(value);
  out.write(signed_decimal_digits(boost::multiprecision::numerator(value)));
  if (denominator != 1) {
    out.write("/");
    out.write(decimal_digits(denominator));
  }
}

// Writes the operand from its digits, not from its value, so 4/6 stays "4/6" instead of turning
// into 2/3.
template <typename Out>
void write_operand(Out& out, const Operand& operand) {
  if (operand.kind == Operand::Kind::kDecimal) {
    write_decimal_digits(out, operand.integer, operand.antiperiod, operand.period);
    return;
  }
  out.write(operand.integer);
  switch (operand.kind) {
    case Operand::Kind::kInteger:
      return;
    case Operand::Kind::kFraction: {
      out.write("/");
      // Leading zeros go, so "007" is written as 7. A denominator of zeros alone finds no digit
      // and becomes "0"; substr would throw at npos.
      const std::size_t first = operand.denominator.find_first_not_of('0');
      out.write(first == std::string::npos ? std::string_view("0")
                                           : std::string_view(operand.denominator).substr(first));
      return;
    }
    case Operand::Kind::kDecimal:
      break;
  }
}

// Sum and difference bring their own spaces, because the line writer adds none. A power has none
// around it, as in 2^3, and leaves the switch for the last return.
std::string_view operation_sign(Operation operation) {
  switch (operation) {
    case Operation::kSum:
      return " + ";
    case Operation::kDifference:
      return " - ";
    case Operation::kProduct:
      return texts::kTimesSign;
    case Operation::kQuotient:
      return texts::kDivideSign;
    case Operation::kPower:
      break;
  }
  return "^";
}

std::string_view opening(BracketKind bracket) {
  return bracket == BracketKind::kRound ? "(" : bracket == BracketKind::kSquare ? "[" : "{";
}
std::string_view closing(BracketKind bracket) {
  return bracket == BracketKind::kRound ? ")" : bracket == BracketKind::kSquare ? "]" : "}";
}

// Writes the pieces in order with nothing between them: open, 5, sum, 19, close, over, 15 give "(5
// + 19)/15". Operand pieces are indexes, so `expression` must be the one the line was built from.
template <typename Out>
void write_work_line(Out& out, const WorkLine& line, const Expression& expression) {
  for (const WorkPiece& piece : line) {
    switch (piece.kind) {
      case WorkPiece::Kind::kOperand:
        write_operand(out, expression.operands[piece.operand]);
        break;
      case WorkPiece::Kind::kValue:
        write_value(out, piece.value);
        break;
      case WorkPiece::Kind::kOperation:
        out.write(operation_sign(piece.operation));
        break;
      // A sign in front of a number takes no spaces, unlike the operation: "-2^2" but "5 - 3".
      case WorkPiece::Kind::kSign:
        out.write(piece.negative ? "-" : "+");
        break;
      case WorkPiece::Kind::kOpen:
        out.write(opening(piece.bracket));
        break;
      case WorkPiece::Kind::kClose:
        out.write(closing(piece.bracket));
        break;
      case WorkPiece::Kind::kOver:
        out.write("/");
        break;
    }
  }
}

// "0.(3) = (3-0)/9 = 3/9 = 1/3", as a number's fraction line has it, and its lowest terms when
// they differ.
template <typename Out>
void write_operand_fraction(Out& out, const OperandFraction& fraction, const Operand& operand) {
  write_operand(out, operand);
  out.write(" = (");
  // With a period, 1.2(6) has whole 126, head 12, denominator 90 and numerator 114, giving
  // "(126-12)/90 = 114/90". Without one there is nothing to subtract, so 0.75 gives "(75)/100".
  // The last slash and denominator serve both branches.
  if (fraction.has_period) {
    out.write(fraction.whole);
    out.write("-");
    out.write(fraction.head);
    out.write(")/");
    out.write(fraction.denominator);
    out.write(" = ");
    out.write(fraction.numerator);
  } else {
    out.write(fraction.head);
    out.write(")");
  }
  out.write("/");
  out.write(fraction.denominator);
  // 3/9 goes on to "= 1/3", while 7/10 stops here instead of being written twice.
  if (!fraction.in_lowest_terms) {
    out.write(" = ");
    write_value(out, fraction.value);
  }
}

std::string_view fault_text(ValueFault fault) {
  switch (fault) {
    case ValueFault::kDivisionByZero:
      return texts::kDivisionByZero;
    case ValueFault::kZeroToZero:
      return texts::kZeroToZero;
    case ValueFault::kZeroToNegative:
      return texts::kZeroToNegative;
    case ValueFault::kPowerTooLarge:
      return texts::kPowerTooLarge;
    case ValueFault::kTooLong:
      return texts::kExpressionTooLong;
    case ValueFault::kExponentNotInteger:
      return texts::kExponentNotInteger;
    case ValueFault::kNone:
      break;
  }
  return {};
}

template <typename Out>
void write_result(Out& out, const Answer& answer) {
  const ExpressionAnswer& expression = *answer.expression;
  const ExpressionValue& value = expression.value;
  if (value.fault != ValueFault::kNone) {
    // The digit limit is passed for every fault, though a text such as the one for a division by 0
    // does not show it.
    out.write(fill(fault_text(value.fault), {std::to_string(answer.limits.expression_digits)}));
    return;
  }
  out.write(texts::kResultLine);
  write_value(out, value.result);
  // An integer is its own decimal, so "-7" ends here while 6/5 goes on to "= 1.2".
  if (boost::multiprecision::denominator(value.result) == 1) return;
  out.write(" = ");
  // The decimal's integer part carries no sign, so it is put back from the value. It is added as
  // text because a number could not keep the minus of "-0" in -1/2.
  const std::string integer = (value.result < 0 ? "-" : "") + expression.decimal.integer;
  write_expansion(out, expression.decimal, integer, answer.limits);
}

// These texts take different values: a limit, a place with its character, or two of each.
// expression_fault_line fills them by fault, so a text that needs other values needs its own case
// there.
std::string_view reason_text(ExpressionFault fault) {
  switch (fault) {
    case ExpressionFault::kUnclosedBracket:
      return texts::kUnclosedBracket;
    case ExpressionFault::kUnopenedBracket:
      return texts::kUnopenedBracket;
    case ExpressionFault::kMismatchedBracket:
      return texts::kMismatchedBracket;
    case ExpressionFault::kMissingOperand:
      return texts::kMissingOperand;
    case ExpressionFault::kSideBySide:
      return texts::kSideBySide;
    case ExpressionFault::kUnknownSign:
      return texts::kUnknownSign;
    case ExpressionFault::kBadExponent:
      return texts::kBadExponent;
    case ExpressionFault::kBadNumber:
      return texts::kBadNumber;
    case ExpressionFault::kTooManyOperations:
      return texts::kTooManyOperations;
    case ExpressionFault::kTooDeep:
      return texts::kTooDeep;
    case ExpressionFault::kNone:
      break;
  }
  return {};
}

}  // namespace

void write_expression_lines(Console& console, const Answer& answer) {
  const ExpressionAnswer& expression = *answer.expression;
  const Expression& read = expression.reading.expression;
  const ExpressionValue& value = expression.value;
  console.write(texts::kExpressionLine);
  write_work_line(console, value.read, read);
  // The expression as read is already out, so the reason follows it in place of fractions and
  // result.
  if (value.fault != ValueFault::kNone) {
    write_result(console, answer);
    return;
  }
  for (const OperandFraction& fraction : value.fractions) {
    console.write("\n");
    write_operand_fraction(console, fraction, read.operands[fraction.operand]);
  }
  // Empty when there is no line to show, as for 3^2 - 2^3 x 2, which has no decimals.
  if (!value.with_fractions.empty()) {
    console.write(texts::kWithFractionsLine);
    write_work_line(console, value.with_fractions, read);
  }
}

std::string expression_steps(const Answer& answer) {
  const ExpressionAnswer& expression = *answer.expression;
  // The notice replaces all the steps, not just those past the limit.
  if (expression.value.steps_cut) {
    return fill(texts::kStepsCut, {std::to_string(answer.limits.steps_digits)});
  }
  TextOut out;
  for (const WorkLine& line : expression.value.steps) {
    if (!out.text.empty()) out.write("\n");
    out.write(texts::kStepHead);
    write_work_line(out, line, expression.reading.expression);
  }
  return out.text;
}

void write_expression_result(Console& console, const Answer& answer) {
  // The kind is tested first, so that the expression is looked into only when the answer is one.
  if (answer.kind() != InputKind::kExpression || answer.expression->value.fault != ValueFault::kNone) return;
  write_result(console, answer);
}

std::string expression_fault_line(const Answer& answer) {
  const ExpressionReading& reading = answer.expression->reading;
  const std::string_view line = answer.line;
  // Faults are held as offsets from 0 into the line; the user is told places from 1.
  const auto place = [line](std::size_t at) { return std::to_string(character_count(line, at) + 1); };
  std::string reason;
  switch (reading.fault) {
    case ExpressionFault::kTooManyOperations:
      reason = fill(reason_text(reading.fault), {std::to_string(answer.limits.expression_operations)});
      break;
    case ExpressionFault::kTooDeep:
      reason = fill(reason_text(reading.fault), {std::to_string(answer.limits.expression_depth)});
      break;
    case ExpressionFault::kMismatchedBracket:
      // The second pair is turned round, character before place, and must stay in the order the
      // text expects.
      reason = fill(reason_text(reading.fault),
                    {place(reading.fault_at), character_at(line, reading.fault_at),
                     character_at(line, reading.fault_opening), place(reading.fault_opening)});
      break;
    default:
      // With nothing but blanks from the fault on, there is no character there to show, so the
      // message names the last sign typed instead.
      if (reading.fault == ExpressionFault::kMissingOperand &&
          line.find_first_not_of(" \t", reading.fault_at) == std::string_view::npos) {
        // Missing at the end: behind the last sign typed.
        const std::size_t last = line.find_last_not_of(" \t", reading.fault_at == 0 ? 0 : reading.fault_at - 1);
        // That sign may take several bytes in UTF-8. Going back over continuation bytes, those of
        // the form 10xxxxxx, reaches its first: for a final × it steps from 0x97 to 0xC3.
        std::size_t lead = last;
        while (lead > 0 && (static_cast<unsigned char>(line[lead]) & 0xC0) == 0x80) --lead;
        reason = fill(texts::kMissingLastOperand, {"", character_at(line, lead)});
      } else {
        reason = fill(reason_text(reading.fault), {place(reading.fault_at), character_at(line, reading.fault_at)});
      }
      break;
  }
  return fill(texts::kNotAnExpression, {reason});
}

std::string last_expression_line(const Answer& answer, std::size_t most) {
  TextOut out;
  write_result(out, answer);
  const std::string_view text = texts::after_line_feeds(out.text);
  // A longer line is dropped whole, never cut: "Risultato = 6" needs a `most` of at least 13.
  return text.size() <= most ? std::string(text) : std::string();
}
