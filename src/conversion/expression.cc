/*
 * Reads one line of text into an expression tree by recursive descent, without working out any
 * value. The grammar runs from sums down through products, signs, powers and primaries, and comes
 * back up to sums inside brackets, while exponents have a narrower rule of their own. Each rule
 * peeks at a token, takes it if it fits, and returns the index of the node it has just added. The
 * first fault is kept and a failure index travels back through the callers, after which the
 * half-built tree is dropped. Two helpers at the end turn a fault's byte position into a character
 * count and a whole character.
 */
#include "conversion/expression.h"

#include <limits>

#include "conversion/scanning.h"

namespace {

// Stands in for a node index when a rule fails. Node indices start at 0, so 0 could not serve.
// Callers test for it before they store an index as a child.
constexpr std::size_t kFailed = std::numeric_limits<std::size_t>::max();

enum class TokenKind { kEnd, kOperand, kPlus, kMinus, kTimes, kDivide, kPower, kOpen, kClose, kUnknown };

// For an operand, the token marks only the first byte, with size 1: operand() scans the number
// again from `at` to find its real end. `bracket` has meaning only with kOpen and kClose.
struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::size_t at = 0;
  std::size_t size = 0;
  BracketKind bracket = BracketKind::kRound;
};

// `at` may equal the text's size, where substr gives an empty view and the answer is false. Beyond
// the size, substr would throw.
bool starts_with(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// The length of the UTF-8 character whose lead byte is `lead`; a stray byte counts as one.
std::size_t character_size(unsigned char lead) {
  // The ranges run from the top down: 0xF0 to 0xF7 give 4, 0xE0 to 0xEF give 3, 0xC0 to 0xDF give
  // 2. Continuation bytes, and 0xF8 and above, fall through to 1, so a scan moves on at any byte.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Works for one reading only: read() moves the result out, and position, depth and operation count
// are never reset. Nodes are appended after their children, so a child's index is lower than its
// parent's and the root of a whole tree is its last node.
class Reader {
 public:
  Reader(std::string_view line, bool comma_is_point, const Limits& limits)
      : line_(line), comma_is_point_(comma_is_point), limits_(limits) {}

  ExpressionReading read() {
    // sum() stops without a fault at the first token it has no use for. Only the end of the line
    // makes the reading whole; a closing bracket here has no opening one, since primary() takes
    // those that do.
    const std::size_t root = sum();
    if (root != kFailed) {
      const Token next = peek();
      switch (next.kind) {
        case TokenKind::kEnd:
          reading_.expression.root = root;
          break;
        case TokenKind::kClose:
          fail(ExpressionFault::kUnopenedBracket, next.at);
          break;
        default:
          after_operand(next);
          break;
      }
    }
    if (reading_.fault != ExpressionFault::kNone) {
      // Callers get an empty tree with a fault, never the nodes added before it. The fault may lie
      // at the line's end, as in "5 +", so the byte there is looked at only after a bounds check.
      reading_.expression = Expression();
      // A comma where it is no separator has a notice of its own.
      const bool at_comma = reading_.fault_at < line_.size() && line_[reading_.fault_at] == ',';
      if (!reading_.looks_like_expression && !at_comma) {
        reading_.looks_like_expression = holds_operation();
      }
    }
    return std::move(reading_);
  }

 private:
  // Whether an operator stands behind something and ahead of something else, or a sign that is
  // none stands between blanks there: the whole line, read past the fault that stopped the
  // reading. a + 1, 1,2,3 + 1 and 5 % 2 were all meant as expressions.
  bool holds_operation() const {
    // Stays false over leading signs, since operators do not set it: in "-5 ?" the minus has
    // nothing behind it and does not count as an operation.
    bool behind_something = false;
    for (std::size_t at = 0; at < line_.size();) {
      if (is_blank(line_[at])) {
        ++at;
        continue;
      }
      const Token token = token_at(at);
      const std::size_t end = at + token.size;
      const bool something_ahead = line_.find_first_not_of(" \t", end) != std::string_view::npos;
      switch (token.kind) {
        case TokenKind::kPlus:
        case TokenKind::kMinus:
        case TokenKind::kTimes:
        case TokenKind::kDivide:
        case TokenKind::kPower:
          if (behind_something && something_ahead) return true;
          break;
        case TokenKind::kUnknown:
          // Both neighbours exist when they are read: something behind means that `at` is above 0,
          // and something ahead means that `end` is inside the line. A cut-off UTF-8 character can
          // put `end` past the line; the search then finds nothing ahead and the loop ends.
          if (behind_something && something_ahead && is_blank(line_[at - 1]) && is_blank(line_[end])) return true;
          behind_something = true;
          break;
        default:
          behind_something = true;
          break;
      }
      at = end;
    }
    return false;
  }

  bool is_separator(char c) const { return c == '.' || (comma_is_point_ && c == ','); }

  // Skips blanks without moving pos_, so a rule can look at a token and leave it for its caller.
  // At the end of the line the token has size 0 and stands at the line's size.
  Token peek() const {
    std::size_t at = pos_;
    while (at < line_.size() && is_blank(line_[at])) ++at;
    return token_at(at);
  }

  Token token_at(std::size_t at) const {
    Token token;
    token.at = at;
    token.size = 1;
    if (at == line_.size()) {
      token.kind = TokenKind::kEnd;
      token.size = 0;
      return token;
    }
    const char c = line_[at];
    if (is_digit(c) || is_separator(c)) {
      token.kind = TokenKind::kOperand;
      return token;
    }
    switch (c) {
      case '+': token.kind = TokenKind::kPlus; return token;
      case '-': token.kind = TokenKind::kMinus; return token;
      case 'x': case '*': token.kind = TokenKind::kTimes; return token;
      case ':': case '/': token.kind = TokenKind::kDivide; return token;
      case '^': token.kind = TokenKind::kPower; return token;
      // A "(" that reaches this point during parsing is a grouping one, because operand() consumes
      // a period's bracket together with its number.
      case '(': token.kind = TokenKind::kOpen; return token;
      case '[': token.kind = TokenKind::kOpen; token.bracket = BracketKind::kSquare; return token;
      case '{': token.kind = TokenKind::kOpen; token.bracket = BracketKind::kCurly; return token;
      case ')': token.kind = TokenKind::kClose; return token;
      case ']': token.kind = TokenKind::kClose; token.bracket = BracketKind::kSquare; return token;
      case '}': token.kind = TokenKind::kClose; token.bracket = BracketKind::kCurly; return token;
      default: break;
    }
    // The signs a page or a phone's keyboard gives: the multiplication sign, the middle dot and
    // the dot operator, the division sign, the minus sign.
    struct Sign {
      std::string_view bytes;
      TokenKind kind;
    };
    static constexpr Sign kSigns[] = {{"\xC3\x97", TokenKind::kTimes},     {"\xC2\xB7", TokenKind::kTimes},
                                      {"\xE2\x8B\x85", TokenKind::kTimes}, {"\xC3\xB7", TokenKind::kDivide},
                                      {"\xE2\x88\x92", TokenKind::kMinus}};
    // Tried before the unknown case, since these signs begin with bytes that would otherwise make
    // an unknown character. The size must be that of the whole sign, 2 or 3 bytes, or the next
    // token would begin inside it.
    for (const Sign& sign : kSigns) {
      if (starts_with(line_, at, sign.bytes)) {
        token.kind = sign.kind;
        token.size = sign.bytes.size();
        return token;
      }
    }
    token.kind = TokenKind::kUnknown;
    token.size = character_size(static_cast<unsigned char>(c));
    return token;
  }

  // Not called with an unknown token, whose size may reach past the line. This keeps pos_ within
  // the line, as token_at() needs: it recognises the end by equality.
  void take(const Token& token) { pos_ = token.at + token.size; }

  // Keeps the first fault, so a rule may fail again on the way out without hiding the cause. It
  // returns kFailed so that callers can report and leave in one statement.
  std::size_t fail(ExpressionFault fault, std::size_t at) {
    if (reading_.fault == ExpressionFault::kNone) {
      reading_.fault = fault;
      reading_.fault_at = at;
    }
    return kFailed;
  }

  // What follows a whole operand, where no operator stands.
  std::size_t after_operand(const Token& next) {
    if (next.kind == TokenKind::kUnknown) return fail(ExpressionFault::kUnknownSign, next.at);
    // 2(3) is no product, but it was meant as something other than a number.
    if (next.kind == TokenKind::kOpen) reading_.looks_like_expression = true;
    return fail(ExpressionFault::kSideBySide, next.at);
  }

  // Signs count as well as operators: "-2 + 3" uses two. A count equal to the limit still passes.
  bool count_operation(const Token& token) {
    if (++operations_ > limits_.expression_operations) {
      fail(ExpressionFault::kTooManyOperations, token.at);
      return false;
    }
    return true;
  }

  // Bounds the recursion, and with it the call stack. Each rule that calls this gives its level
  // back on success; after a failure the count no longer matters, since the reading is over.
  bool go_deeper(std::size_t at) {
    if (++depth_ > limits_.expression_depth) {
      fail(ExpressionFault::kTooDeep, at);
      return false;
    }
    return true;
  }

  std::size_t add(ExpressionNode node) {
    reading_.expression.nodes.push_back(node);
    return reading_.expression.nodes.size() - 1;
  }

  std::size_t add_sign(bool negative, std::size_t operand) {
    ExpressionNode node;
    node.kind = ExpressionNode::Kind::kSign;
    node.negative = negative;
    node.first = operand;
    return add(node);
  }

  std::size_t add_group(BracketKind bracket, std::size_t inner) {
    ExpressionNode node;
    node.kind = ExpressionNode::Kind::kGroup;
    node.bracket = bracket;
    node.first = inner;
    return add(node);
  }

  std::size_t add_operation(Operation operation, std::size_t left, std::size_t right) {
    ExpressionNode node;
    node.kind = ExpressionNode::Kind::kOperation;
    node.operation = operation;
    node.first = left;
    node.second = right;
    return add(node);
  }

  // The loop makes the tree lean left: 10 - 4 - 3 becomes (10 - 4) - 3. A long sum therefore uses
  // up operations but no depth_, so the tree's height can exceed the depth limit, which matters to
  // code that walks it recursively.
  std::size_t sum() {
    std::size_t left = product();
    while (left != kFailed) {
      const Token next = peek();
      if (next.kind != TokenKind::kPlus && next.kind != TokenKind::kMinus) break;
      take(next);
      reading_.looks_like_expression = true;
      if (!count_operation(next)) return kFailed;
      const std::size_t right = product();
      if (right == kFailed) return kFailed;
      left = add_operation(next.kind == TokenKind::kPlus ? Operation::kSum : Operation::kDifference, left, right);
    }
    return left;
  }

  // Leans left as sum() does, so 8 : 4 x 2 is (8 : 4) x 2. Products and quotients share one level
  // of precedence.
  std::size_t product() {
    std::size_t left = signed_power();
    while (left != kFailed) {
      const Token next = peek();
      if (next.kind != TokenKind::kTimes && next.kind != TokenKind::kDivide) break;
      take(next);
      reading_.looks_like_expression = true;
      if (!count_operation(next)) return kFailed;
      // A sign behind a product's or a quotient's sign stands against its number, as in 2 x -3:
      // 3x - 1 is no product by -1 but an unknown that this program does not take.
      const Token sign = peek();
      // A sign with a blank or the end of the line right behind it is refused: "2 x -3" passes,
      // while "2 x - 3" fails at the minus.
      if ((sign.kind == TokenKind::kPlus || sign.kind == TokenKind::kMinus) &&
          (sign.at + sign.size == line_.size() || is_blank(line_[sign.at + sign.size]))) {
        return fail(ExpressionFault::kMissingOperand, sign.at);
      }
      const std::size_t right = signed_power();
      if (right == kFailed) return kFailed;
      left = add_operation(next.kind == TokenKind::kTimes ? Operation::kProduct : Operation::kQuotient, left, right);
    }
    return left;
  }

  // A sign binds less than a power, so that -2^2 is -(2^2).
  std::size_t signed_power() {
    // Signs do not set looks_like_expression, so a plain "-5" is still taken for a number. Each
    // sign of a run such as --5 recurses once, and so costs one operation and one level.
    const Token next = peek();
    if (next.kind != TokenKind::kPlus && next.kind != TokenKind::kMinus) return power();
    take(next);
    if (!count_operation(next) || !go_deeper(next.at)) return kFailed;
    const std::size_t operand = signed_power();
    --depth_;
    if (operand == kFailed) return kFailed;
    return add_sign(next.kind == TokenKind::kMinus, operand);
  }

  std::size_t power() {
    const std::size_t base = primary();
    if (base == kFailed) return kFailed;
    const Token next = peek();
    if (next.kind != TokenKind::kPower) return base;
    take(next);
    reading_.looks_like_expression = true;
    if (!count_operation(next)) return kFailed;
    // The exponent has a rule of its own rather than signed_power(), because it must be an integer
    // and because the recursion there makes chains of powers group to the right.
    const std::size_t exponent = exponent_of();
    if (exponent == kFailed) return kFailed;
    return add_operation(Operation::kPower, base, exponent);
  }

  // An exponent is an integer, with signs, or between round brackets, and may be raised to a
  // power in its turn: 2^3^2 is 2^9.
  std::size_t exponent_of() {
    // Each successful way out gives back the one level taken here. That level is still held while
    // a further "^" is read, so in 2^3^2 the 3 stands at level 1 and the 2 at level 2.
    const Token next = peek();
    if (!go_deeper(next.at)) return kFailed;
    std::size_t exponent = kFailed;
    switch (next.kind) {
      case TokenKind::kPlus:
      case TokenKind::kMinus: {
        take(next);
        if (!count_operation(next)) return kFailed;
        const std::size_t operand = exponent_of();
        if (operand == kFailed) return kFailed;
        --depth_;
        // Returns without looking for "^", because the recursive call has already taken it: 2^-3^2
        // is 2^(-(3^2)), in keeping with the sign rule outside exponents.
        return add_sign(next.kind == TokenKind::kMinus, operand);
      }
      case TokenKind::kOperand: {
        exponent = operand();
        if (exponent == kFailed) return kFailed;
        // operand() has just appended its operand, so back() is the exponent. 2^3/4 fails here,
        // since 3/4 without blanks is one fraction, whereas 2^3 / 4 is a quotient.
        if (reading_.expression.operands.back().kind != Operand::Kind::kInteger) {
          return fail(ExpressionFault::kBadExponent, next.at);
        }
        break;
      }
      case TokenKind::kOpen: {
        take(next);
        // Brackets hold another exponent, not a sum: in 2^(1+1) the "+" stands where the closing
        // bracket is due, and the fault is put at the opening one. Square and curly brackets, or
        // one left open, end the same way.
        const std::size_t inner = exponent_of();
        if (inner == kFailed) return kFailed;
        const Token close = peek();
        if (close.kind != TokenKind::kClose || close.bracket != BracketKind::kRound ||
            next.bracket != BracketKind::kRound) {
          return fail(ExpressionFault::kBadExponent, next.at);
        }
        take(close);
        exponent = add_group(BracketKind::kRound, inner);
        break;
      }
      case TokenKind::kUnknown:
        return fail(ExpressionFault::kUnknownSign, next.at);
      default:
        return fail(ExpressionFault::kMissingOperand, next.at);
    }
    const Token after = peek();
    if (after.kind == TokenKind::kPower) {
      take(after);
      if (!count_operation(after)) return kFailed;
      const std::size_t raised = exponent_of();
      if (raised == kFailed) return kFailed;
      // `raised` already holds the rest of the chain, so 2^3^2 makes a node for 3^2 here and
      // power() then puts the 2 beneath it as the base.
      exponent = add_operation(Operation::kPower, exponent, raised);
    }
    --depth_;
    return exponent;
  }

  std::size_t primary() {
    const Token next = peek();
    switch (next.kind) {
      case TokenKind::kOperand:
        return operand();
      case TokenKind::kOpen: {
        take(next);
        reading_.looks_like_expression = true;
        // The level is held until the matching bracket is taken, so it counts brackets inside one
        // another and not those side by side.
        if (!go_deeper(next.at)) return kFailed;
        const std::size_t inner = sum();
        if (inner == kFailed) return kFailed;
        const Token close = peek();
        if (close.kind == TokenKind::kEnd) return fail(ExpressionFault::kUnclosedBracket, next.at);
        if (close.kind != TokenKind::kClose) return after_operand(close);
        if (close.bracket != next.bracket) {
          reading_.fault_opening = next.at;
          return fail(ExpressionFault::kMismatchedBracket, close.at);
        }
        take(close);
        --depth_;
        return add_group(next.bracket, inner);
      }
      case TokenKind::kUnknown:
        return fail(ExpressionFault::kUnknownSign, next.at);
      default:
        // Reached at the line's end, at an operator that cannot be a sign, or at a closing
        // bracket: "()" is reported at its second character.
        return fail(ExpressionFault::kMissingOperand, next.at);
    }
  }

  // Returns the first byte that is neither a digit nor a period mark, each mark being two bytes
  // long. `marks` is set but never cleared, so one flag can serve both the integer part and the
  // decimals.
  std::size_t digits_and_marks(std::size_t at, bool& marks) const {
    while (at < line_.size()) {
      if (is_digit(line_[at])) {
        ++at;
      } else if (is_period_mark_at(line_, at)) {
        marks = true;
        at += 2;
      } else {
        break;
      }
    }
    return at;
  }

  // A number at the token's place: an integer, a fraction typed as one, or a decimal with its
  // period, in the program's notation or in one that `read_notation` reads.
  std::size_t operand() {
    const std::size_t start = peek().at;
    Operand operand;
    operand.at = start;
    bool marks = false;
    bool dots = false;
    std::size_t at = digits_and_marks(start, marks);
    const std::size_t integer_end = at;
    std::size_t end = at;
    // A fraction needs digits on both sides of the slash and no blank. 3/4 is one operand; 3 / 4
    // is left for product() as a quotient.
    if (!marks && at > start && at + 1 < line_.size() && line_[at] == '/' && is_digit(line_[at + 1])) {
      std::size_t denominator_end = at + 1;
      while (denominator_end < line_.size() && is_digit(line_[denominator_end])) ++denominator_end;
      // A separator behind the second integer means a decimal divisor: in 3/4.5 the operand is the
      // 3 alone, and product() then divides it by 4.5.
      if (denominator_end == line_.size() || !is_separator(line_[denominator_end])) {
        operand.kind = Operand::Kind::kFraction;
        operand.integer = integer_digits(line_.substr(start, integer_end - start));
        operand.denominator = std::string(line_.substr(at + 1, denominator_end - at - 1));
        return add_operand(std::move(operand), denominator_end);
      }
    }
    if (at < line_.size() && is_separator(line_[at])) {
      at = digits_and_marks(at + 1, marks);
      // Only a "(" right behind the separator or the decimals opens a period. It may be empty, as
      // in "1.()", but anything other than digits before the ")" counts as an unclosed bracket.
      if (at < line_.size() && line_[at] == '(') {
        std::size_t close = at + 1;
        while (close < line_.size() && is_digit(line_[close])) ++close;
        if (close == line_.size() || line_[close] != ')') return fail(ExpressionFault::kUnclosedBracket, at);
        at = close + 1;
      } else if (starts_with(line_, at, "...") || starts_with(line_, at, "\xE2\x80\xA6")) {
        // Three points or the ellipsis: three bytes either way.
        dots = true;
        at += 3;
      }
      end = at;
    }
    const std::string_view text = line_.substr(start, end - start);
    // The number must not run on: 1.2.3 stops at its second point and 0.(3)4 at the 4. Without
    // this test they would be reported as two operands side by side.
    if (end < line_.size() && (is_separator(line_[end]) || is_digit(line_[end]))) {
      return fail(ExpressionFault::kBadNumber, start);
    }
    // A separator alone, or ".()", gets this far without a single digit.
    if (text.find_first_of("0123456789") == std::string_view::npos) {
      return fail(ExpressionFault::kBadNumber, start);
    }
    if (marks || dots) {
      const NotationReading reading = read_notation(text);
      // Marks or dots have been seen, so a reading in the program's own notation is refused as
      // well as a faulty one.
      if (reading.notation == Notation::kOwn || reading.fault != NotationFault::kNone) {
        return fail(ExpressionFault::kBadNumber, start);
      }
      operand.notation = reading.notation;
      // The digits come from the rewritten text, but `at` and the position to go on from still
      // refer to the line as typed, whose length may differ.
      split_decimal(reading.rewritten, operand);
    } else if (end == integer_end) {
      operand.integer = integer_digits(text);
    } else {
      split_decimal(text, operand);
    }
    return add_operand(std::move(operand), end);
  }

  static std::string integer_digits(std::string_view digits) {
    // "007" gives "7"; "000" and an empty text both give "0", so the integer of ".5" is "0".
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
  }

  // A decimal in the program's notation, its separator a point or a comma.
  static void split_decimal(std::string_view text, Operand& operand) {
    operand.kind = Operand::Kind::kDecimal;
    // The text must hold a separator. Without one, `separator` would be npos, and the same digits
    // would land in both the integer and the antiperiod.
    const std::size_t separator = text.find_first_of(".,");
    operand.integer = integer_digits(text.substr(0, separator));
    const std::size_t open = text.find('(', separator);
    const std::size_t antiperiod_end = open == std::string_view::npos ? text.size() : open;
    operand.antiperiod = std::string(text.substr(separator + 1, antiperiod_end - separator - 1));
    if (open != std::string_view::npos) {
      const std::size_t close = text.find(')', open);
      operand.period = std::string(text.substr(open + 1, close - open - 1));
      // "1.20(03)" gives integer "1", antiperiod "20" and period "03", with has_period true.
      // "1.5(0)" keeps its period "0" as typed, but has_period is false.
      operand.has_period = operand.period.find_first_not_of('0') != std::string::npos;
    }
  }

  std::size_t add_operand(Operand operand, std::size_t end) {
    // Moves past the whole number, which the one-byte token could not do.
    pos_ = end;
    reading_.expression.operands.push_back(std::move(operand));
    ExpressionNode node;
    node.kind = ExpressionNode::Kind::kOperand;
    // Operands and nodes are numbered apart: in "-3 + 4" the 4 is operand 1 but node 2, because
    // the sign on the 3 is node 1.
    node.first = reading_.expression.operands.size() - 1;
    return add(node);
  }

  // The line and the limits are borrowed and must outlive the Reader. The reading owns its
  // strings, so it stays valid after both are gone.
  std::string_view line_;
  bool comma_is_point_;
  const Limits& limits_;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
  std::size_t operations_ = 0;
  ExpressionReading reading_;
};

}  // namespace

ExpressionReading read_expression(std::string_view line, bool comma_is_point, const Limits& limits) {
  return Reader(line, comma_is_point, limits).read();
}

std::size_t character_count(std::string_view line, std::size_t at) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < at && i < line.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are skipped. In "2×?" the "?" is at byte
    // 3 but has 2 characters ahead of it. An `at` past the end counts the whole line.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string_view character_at(std::string_view line, std::size_t at) {
  // A fault at the end of the line, such as a missing operand, gives an empty view here. If the
  // last character is cut short, substr returns the bytes that are left.
  if (at >= line.size()) return {};
  return line.substr(at, character_size(static_cast<unsigned char>(line[at])));
}
