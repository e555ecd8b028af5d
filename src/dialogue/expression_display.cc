/*
 * Turns one line of an expression's working into a tree of MathPiece nodes. math_row hands the
 * line to a fresh RowBuilder, which walks its pieces once and gives each bracket a row of its own.
 * Open rows sit on a stack, and a flag remembers a power whose exponent has yet to come, so a
 * whole bracket can serve as base or exponent. Brackets must come balanced, since a row joins its
 * parent only when closed.
 */
#include "dialogue/expression_display.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/word_arithmetic.h"
#include "dialogue/texts.h"

namespace {

MathPiece sign_piece(std::string text) {
  MathPiece piece;
  piece.kind = MathPiece::Kind::kSign;
  piece.text = std::move(text);
  return piece;
}

MathPiece value_piece(const BigRational& value) {
  MathPiece piece;
  const BigInteger denominator = boost::multiprecision::denominator(value);
  // A whole value is plain digits under the piece's default kind. In a fraction the sign goes with
  // the numerator: -3/4 becomes "-3" over "4".
  if (denominator == 1) {
    piece.text = signed_decimal_digits(boost::multiprecision::numerator(value));
    return piece;
  }
  piece.kind = MathPiece::Kind::kFraction;
  piece.numerator = signed_decimal_digits(boost::multiprecision::numerator(value));
  piece.denominator = decimal_digits(denominator);
  return piece;
}

MathPiece operand_piece(const Operand& operand) {
  MathPiece piece;
  switch (operand.kind) {
    case Operand::Kind::kInteger:
      piece.text = operand.integer;
      break;
    case Operand::Kind::kFraction: {
      piece.kind = MathPiece::Kind::kFraction;
      piece.numerator = operand.integer;
      const std::string_view denominator = without_leading_zeros(operand.denominator);
      // A denominator of zeros alone is stripped to nothing, so a single 0 is put back.
      piece.denominator = denominator.empty() ? "0" : std::string(denominator);
      break;
    }
    case Operand::Kind::kDecimal:
      piece.kind = MathPiece::Kind::kDecimal;
      piece.integer = operand.integer;
      piece.antiperiod = operand.antiperiod;
      piece.period = operand.period;
      break;
  }
  return piece;
}

// The sign an operation is set with: the one its text has, but for a letter x, which
// mathematics set on a page would take for the unknown, and a colon, which it would set as
// punctuation.
std::string math_sign(Operation operation) {
  std::string_view spaced;
  switch (operation) {
    case Operation::kSum:
      return "+";
    case Operation::kDifference:
      return "\u2212";
    case Operation::kProduct:
      spaced = texts::kTimesSign;
      break;
    case Operation::kQuotient:
      spaced = texts::kDivideSign;
      break;
    case Operation::kPower:
      return "^";
  }
  // Only products and quotients get here. Blanks go first, as the tests below compare the bare
  // sign.
  const std::string sign(texts::without_blanks(spaced));
  // A colon set as mathematics is the ratio sign, spaced as an operator.
  if (sign == ":") return "\u2236";
  return sign == "x" ? "\u00D7" : sign;
}

std::string bracket_text(BracketKind bracket, bool opening) {
  switch (bracket) {
    case BracketKind::kRound:
      return opening ? "(" : ")";
    case BracketKind::kSquare:
      return opening ? "[" : "]";
    case BracketKind::kCurly:
      break;
  }
  return opening ? "{" : "}";
}

// Keeps the rows still open, outermost first. The constructor opens that one and build() moves it
// out, so a builder serves for one line.
class RowBuilder {
 public:
  explicit RowBuilder(const Expression& expression) : expression_(expression) { open(false); }

  MathPiece build(const WorkLine& line) {
    for (const WorkPiece& piece : line) {
      switch (piece.kind) {
        case WorkPiece::Kind::kOperand:
          add(operand_piece(expression_.operands[piece.operand]));
          break;
        case WorkPiece::Kind::kValue:
          add(value_piece(piece.value));
          break;
        case WorkPiece::Kind::kOperation:
          if (piece.operation == Operation::kPower) {
            raise_ = true;
          } else {
            add_sign(math_sign(piece.operation));
          }
          break;
        case WorkPiece::Kind::kSign:
          // An exponent's sign and its number are the exponent together.
          if (raise_) open(true);
          add_sign(piece.negative ? "\u2212" : "+");
          break;
        case WorkPiece::Kind::kOpen:
          // The row opens before its first bracket sign and closes after its last, so both lie
          // inside and the parent sees one item.
          open(false);
          add_sign(bracket_text(piece.bracket, true));
          break;
        case WorkPiece::Kind::kClose:
          add_sign(bracket_text(piece.bracket, false));
          close();
          break;
        case WorkPiece::Kind::kOver:
          add_sign("/");
          break;
      }
    }
    return std::move(rows_.front().row);
  }

 private:
  struct OpenRow {
    MathPiece row;
    bool signed_exponent;  // closed by the item behind its sign
    bool raised;           // the exponent of the power pending behind it
  };

  void open(bool signed_exponent) {
    // Saves the pending power with the row; left set, it would make the first item inside an
    // exponent instead of the whole row.
    OpenRow row{MathPiece(), signed_exponent, raise_};
    row.row.kind = MathPiece::Kind::kRow;
    rows_.push_back(std::move(row));
    raise_ = false;
  }

  void close() {
    OpenRow done = std::move(rows_.back());
    rows_.pop_back();
    // Must come before add(), which reads the flag to tell whether the finished row is an
    // exponent.
    raise_ = done.raised;
    add(std::move(done.row));
  }

  void add_sign(std::string text) { rows_.back().row.parts.push_back(sign_piece(std::move(text))); }

  void add(MathPiece item) {
    std::vector<MathPiece>& parts = rows_.back().row.parts;
    if (raise_ && !parts.empty()) {
      // Powers go from right to left: in 2^3^2 the second power is the first's exponent.
      MathPiece* base = &parts.back();
      while (base->kind == MathPiece::Kind::kPower) base = &base->parts[1];
      // For 2^3^2, the 3 first joins the 2 as power(2, 3); then the walk stops at that 3, which is
      // replaced in place, giving power(2, power(3, 2)).
      MathPiece power;
      power.kind = MathPiece::Kind::kPower;
      power.parts.push_back(std::move(*base));
      power.parts.push_back(std::move(item));
      *base = std::move(power);
    } else {
      parts.push_back(std::move(item));
    }
    raise_ = false;
    // In 2^-3 the row opened for the sign ends with the 3, and close() makes it the exponent of 2.
    // That removes the row parts refers to, so parts must not be used afterwards.
    if (rows_.size() > 1 && rows_.back().signed_exponent) close();
  }

  const Expression& expression_;
  std::vector<OpenRow> rows_;
  bool raise_ = false;
};

}  // namespace

MathPiece math_row(const WorkLine& line, const Expression& expression) {
  return RowBuilder(expression).build(line);
}
