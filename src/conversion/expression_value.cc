#include "conversion/expression_value.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"

namespace {

// How a line shows its operands: as typed, with each decimal's fraction in its place, or as the
// values they have become.
enum class Shown { kTyped, kFractions, kValues };

// Where a part of a line stands, which decides whether it needs brackets of its own: a negative
// number needs them behind an operator, a fraction as a divisor or as a power's base.
enum class Place { kAlone, kFirstTerm, kTerm, kFirstFactor, kTimesFactor, kQuotientFactor, kBase, kExponent, kSigned };

bool sign_free(Place place) {
  return place == Place::kAlone || place == Place::kFirstTerm || place == Place::kFirstFactor ||
         place == Place::kExponent;
}

bool fraction_bracketed(Place place) { return place == Place::kQuotientFactor || place == Place::kBase; }

// A product of more factors than this is multiplied without the step that simplifies across
// them, which takes a greatest common divisor for each pair.
constexpr std::size_t kMostSimplifiedFactors = 50;

struct WorkNode {
  enum class Kind { kValue, kSign, kPower, kProduct, kSum, kGroup };
  Kind kind = Kind::kValue;
  BigRational value;
  std::size_t operand = 0;  ///< with kValue, the operand it was, until it is worked on
  bool typed = false;       ///< with kValue: it is still an operand as typed
  bool negative = false;
  BracketKind bracket = BracketKind::kRound;
  std::vector<std::size_t> children;
  std::vector<bool> inverse;  ///< of a product, its divisors; of a sum, the terms it subtracts
  /// The steps of its own already shown: a product's reciprocals (1) and its simplification (2),
  /// a power's reciprocal (1), a sum's numerators over the common denominator (1) and their sum
  /// over it (2).
  int stage = 0;
  std::vector<BigInteger> over_common;  ///< a sum's numerators over `common`, once shown
  BigInteger common;
};

BigInteger numerator_of(const BigRational& value) { return boost::multiprecision::numerator(value); }
BigInteger denominator_of(const BigRational& value) { return boost::multiprecision::denominator(value); }

BigRational fraction_of(const BigInteger& numerator, const BigInteger& denominator) {
  return BigRational(numerator, denominator);
}

class Worker {
 public:
  Worker(const Expression& expression, bool with_steps, const Limits& limits)
      : expression_(expression), with_steps_(with_steps), limits_(limits) {}

  ExpressionValue work() {
    root_ = build(expression_.root);
    render_line(Shown::kTyped, result_.read);
    if (!find_operand_values()) return std::move(result_);
    const bool decimals = std::any_of(expression_.operands.begin(), expression_.operands.end(),
                                      [](const Operand& operand) { return operand.kind == Operand::Kind::kDecimal; });
    if (decimals) render_line(Shown::kFractions, result_.with_fractions);
    settle(root_);
    // A fraction typed in other than lowest terms is reduced in a step of its own.
    if (with_steps_ && typed_unreduced_) record_step();
    for (WorkNode& node : nodes_) node.typed = false;
    // Steps that would pass their limit from the first line are not worked out by stages: the
    // stages' greatest common divisors would cost more than the value itself.
    if (with_steps_) {
      WorkLine first;
      render_line(Shown::kValues, first);
      if (line_digits(first) > limits_.steps_digits) result_.steps_cut = true;
    }
    while (nodes_[root_].kind != WorkNode::Kind::kValue) {
      if (!step()) return std::move(result_);
      settle(root_);
      if (with_steps_ && !result_.steps_cut) record_step();
    }
    // A line that was a value as soon as its signs and brackets went has that value as its step.
    if (with_steps_ && result_.steps.empty() && !result_.steps_cut) record_step();
    result_.result = nodes_[root_].value;
    return std::move(result_);
  }

 private:
  std::size_t add(WorkNode node) {
    nodes_.push_back(std::move(node));
    return nodes_.size() - 1;
  }

  // The tree of the reading, with every chain of products and quotients, and every chain of
  // sums and differences, gathered into one node.
  std::size_t build(std::size_t index) {
    const ExpressionNode& node = expression_.nodes[index];
    WorkNode work;
    switch (node.kind) {
      case ExpressionNode::Kind::kOperand:
        work.kind = WorkNode::Kind::kValue;
        work.operand = node.first;
        work.typed = true;
        return add(std::move(work));
      case ExpressionNode::Kind::kSign:
        work.kind = WorkNode::Kind::kSign;
        work.negative = node.negative;
        work.children.push_back(build(node.first));
        return add(std::move(work));
      case ExpressionNode::Kind::kGroup:
        work.kind = WorkNode::Kind::kGroup;
        work.bracket = node.bracket;
        work.children.push_back(build(node.first));
        return add(std::move(work));
      case ExpressionNode::Kind::kOperation:
        break;
    }
    if (node.operation == Operation::kPower) {
      work.kind = WorkNode::Kind::kPower;
      work.children.push_back(build(node.first));
      work.children.push_back(build(node.second));
      return add(std::move(work));
    }
    const bool sum = node.operation == Operation::kSum || node.operation == Operation::kDifference;
    work.kind = sum ? WorkNode::Kind::kSum : WorkNode::Kind::kProduct;
    // The chain is gathered from its right end down its left side, and turned round.
    std::vector<std::size_t> right_operands;
    std::vector<bool> inverse;
    std::size_t left = index;
    for (;;) {
      const ExpressionNode& link = expression_.nodes[left];
      const bool same = link.kind == ExpressionNode::Kind::kOperation &&
                        (sum ? link.operation == Operation::kSum || link.operation == Operation::kDifference
                             : link.operation == Operation::kProduct || link.operation == Operation::kQuotient);
      if (!same) break;
      right_operands.push_back(link.second);
      inverse.push_back(link.operation == Operation::kDifference || link.operation == Operation::kQuotient);
      left = link.first;
    }
    work.children.push_back(build(left));
    work.inverse.push_back(false);
    for (std::size_t i = right_operands.size(); i-- > 0;) {
      work.children.push_back(build(right_operands[i]));
      work.inverse.push_back(inverse[i]);
    }
    return add(std::move(work));
  }

  // Whether a term has more than `Limits::expression_digits` digits: told from its bits but at
  // the edge, where the estimate may be one digit over.
  bool too_long(const BigInteger& term) {
    const std::size_t estimate = digit_estimate(term);
    if (estimate <= limits_.expression_digits) return false;
    if (estimate > limits_.expression_digits + 1) return true;
    if (!least_too_long_) least_too_long_ = power_of_ten(limits_.expression_digits);
    return abs(term) >= *least_too_long_;
  }
  bool too_long(const BigRational& value) {
    return too_long(numerator_of(value)) || too_long(denominator_of(value));
  }

  bool fail(ValueFault fault) {
    result_.fault = fault;
    return false;
  }

  // Every operand's value, in the order they were typed, so that the fractions are listed in
  // that order and an operand typed twice is listed once.
  bool find_operand_values() {
    std::vector<BigRational> values;
    for (std::size_t index = 0; index < expression_.operands.size(); ++index) {
      const Operand& operand = expression_.operands[index];
      const std::size_t most = limits_.expression_digits;
      switch (operand.kind) {
        case Operand::Kind::kInteger:
          if (operand.integer.size() > most) return fail(ValueFault::kTooLong);
          values.emplace_back(big_integer(operand.integer));
          break;
        case Operand::Kind::kFraction: {
          if (operand.integer.size() > most || operand.denominator.size() > most) {
            return fail(ValueFault::kTooLong);
          }
          const BigInteger denominator = big_integer(operand.denominator);
          if (denominator == 0) return fail(ValueFault::kDivisionByZero);
          values.push_back(fraction_of(big_integer(operand.integer), denominator));
          // Typed over 1, or in other than lowest terms: reduced in a step of its own.
          if (denominator == 1 || denominator_of(values.back()) != denominator) typed_unreduced_ = true;
          break;
        }
        case Operand::Kind::kDecimal:
          if (operand.integer.size() + operand.antiperiod.size() + operand.period.size() > most) {
            return fail(ValueFault::kTooLong);
          }
          values.push_back(decimal_fraction(index));
          break;
      }
    }
    for (WorkNode& node : nodes_) {
      if (node.kind == WorkNode::Kind::kValue) node.value = values[node.operand];
    }
    return true;
  }

  // A decimal operand's fraction, made by the number's own rule (decimal_to_fraction.h) from its
  // text in the program's notation.
  BigRational decimal_fraction(std::size_t index) {
    const Operand& operand = expression_.operands[index];
    std::string text = operand.integer + "." + operand.antiperiod;
    if (!operand.period.empty()) text += "(" + operand.period + ")";
    const NumberShape shape = read_shape(text);
    const Fraction generating = generating_fraction(&text[0], shape);
    OperandFraction fraction;
    fraction.operand = index;
    fraction.has_period = generating.has_period;
    if (generating.has_period) fraction.whole = magnitude_text(generating.val_tutto);
    fraction.head = magnitude_text(generating.val_sott);
    write_numerator(generating, [&fraction](std::string_view piece) { fraction.numerator += piece; });
    fraction.denominator = denominator_text(generating.val_denom);
    const BigInteger denominator = big_integer(fraction.denominator);
    fraction.value = fraction_of(big_integer(fraction.numerator), denominator);
    fraction.in_lowest_terms = denominator_of(fraction.value) == denominator;
    BigRational value = fraction.value;
    const bool seen = std::any_of(result_.fractions.begin(), result_.fractions.end(), [&](const OperandFraction& other) {
      const Operand& typed = expression_.operands[other.operand];
      return typed.integer == operand.integer && typed.antiperiod == operand.antiperiod &&
             typed.period == operand.period;
    });
    if (!seen) result_.fractions.push_back(std::move(fraction));
    return value;
  }

  // Signs ahead of values, and brackets around a value alone, go at once: -(-3) is 3.
  void settle(std::size_t index) {
    WorkNode& node = nodes_[index];
    for (const std::size_t child : node.children) settle(child);
    if (node.kind != WorkNode::Kind::kSign && node.kind != WorkNode::Kind::kGroup) return;
    const WorkNode& child = nodes_[node.children[0]];
    if (child.kind != WorkNode::Kind::kValue) return;
    BigRational value = child.value;
    if (node.kind == WorkNode::Kind::kSign && node.negative) value = -value;
    node.kind = WorkNode::Kind::kValue;
    node.value = std::move(value);
    node.children.clear();
  }

  bool has_group(std::size_t index) const {
    for (const std::size_t child : nodes_[index].children) {
      if (nodes_[child].kind == WorkNode::Kind::kGroup || has_group(child)) return true;
    }
    return false;
  }

  // The brackets with none inside them still to be worked out; the whole line when there are
  // none.
  void innermost_groups(std::size_t index, std::vector<std::size_t>& regions) const {
    for (const std::size_t child : nodes_[index].children) {
      if (nodes_[child].kind == WorkNode::Kind::kGroup && !has_group(child)) {
        regions.push_back(nodes_[child].children[0]);
      } else {
        innermost_groups(child, regions);
      }
    }
  }

  bool ready(const WorkNode& node) const {
    if (node.kind != WorkNode::Kind::kPower && node.kind != WorkNode::Kind::kProduct &&
        node.kind != WorkNode::Kind::kSum) {
      return false;
    }
    return std::all_of(node.children.begin(), node.children.end(),
                       [this](std::size_t child) { return nodes_[child].kind == WorkNode::Kind::kValue; });
  }

  static int order_of(WorkNode::Kind kind) {
    return kind == WorkNode::Kind::kPower ? 0 : kind == WorkNode::Kind::kProduct ? 1 : 2;
  }

  void ready_nodes(std::size_t index, std::vector<std::size_t>& found) const {
    if (ready(nodes_[index])) {
      found.push_back(index);
      return;
    }
    for (const std::size_t child : nodes_[index].children) ready_nodes(child, found);
  }

  // One step in every innermost bracket at once: in each, what comes first of powers, products
  // and sums.
  bool step() {
    std::vector<std::size_t> regions;
    if (!has_group(root_) && nodes_[root_].kind != WorkNode::Kind::kGroup) {
      regions.push_back(root_);
    } else if (nodes_[root_].kind == WorkNode::Kind::kGroup && !has_group(root_)) {
      regions.push_back(nodes_[root_].children[0]);
    } else {
      innermost_groups(root_, regions);
    }
    for (const std::size_t region : regions) {
      std::vector<std::size_t> found;
      ready_nodes(region, found);
      int first = 3;
      for (const std::size_t index : found) first = std::min(first, order_of(nodes_[index].kind));
      for (const std::size_t index : found) {
        if (order_of(nodes_[index].kind) == first && !advance(index)) return false;
      }
    }
    return true;
  }

  // Whether values go by the class's stages: only while the steps are written.
  bool staged() const { return with_steps_ && !result_.steps_cut; }

  bool advance(std::size_t index) {
    switch (nodes_[index].kind) {
      case WorkNode::Kind::kPower:
        return advance_power(index);
      case WorkNode::Kind::kProduct:
        return advance_product(index);
      default:
        return advance_sum(index);
    }
  }

  void become(std::size_t index, BigRational value) {
    WorkNode& node = nodes_[index];
    node.kind = WorkNode::Kind::kValue;
    node.value = std::move(value);
    node.children.clear();
    node.inverse.clear();
    node.over_common.clear();
  }

  bool advance_power(std::size_t index) {
    WorkNode& node = nodes_[index];
    BigRational& base = nodes_[node.children[0]].value;
    BigRational& exponent_value = nodes_[node.children[1]].value;
    if (denominator_of(exponent_value) != 1) return fail(ValueFault::kExponentNotInteger);
    BigInteger exponent = numerator_of(exponent_value);
    if (base == 0) {
      if (exponent == 0) return fail(ValueFault::kZeroToZero);
      if (exponent < 0) return fail(ValueFault::kZeroToNegative);
      become(index, BigRational(0));
      return true;
    }
    // A power of -1 is the reciprocal itself, and a power of 1 or -1 needs no reciprocal.
    if (staged() && node.stage == 0 && exponent < -1 && !(abs(numerator_of(base)) == 1 && denominator_of(base) == 1)) {
      // A negative exponent is the reciprocal's power: (2/3)^-2 is (3/2)^2.
      base = 1 / base;
      exponent_value = -exponent_value;
      node.stage = 1;
      return true;
    }
    BigRational power;
    const BigInteger numerator = numerator_of(base);
    const BigInteger denominator = denominator_of(base);
    const BigInteger magnitude = abs(exponent);
    if (abs(numerator) == 1 && denominator == 1) {
      power = numerator < 0 && (magnitude % 2) == 1 ? -1 : 1;
    } else {
      // The power's digits, estimated from the base's bits before anything is multiplied.
      const std::size_t bits = std::max(boost::multiprecision::msb(abs(numerator)),
                                        boost::multiprecision::msb(denominator));
      const BigInteger most = BigInteger(limits_.expression_digits) * 100000;
      if (magnitude * bits * 30103 > most) return fail(ValueFault::kPowerTooLarge);
      const auto times = static_cast<unsigned>(magnitude);
      power = fraction_of(boost::multiprecision::pow(numerator, times), boost::multiprecision::pow(denominator, times));
      if (exponent < 0) power = 1 / power;
    }
    if (too_long(power)) return fail(ValueFault::kPowerTooLarge);
    become(index, std::move(power));
    return true;
  }

  bool advance_product(std::size_t index) {
    WorkNode& node = nodes_[index];
    const std::size_t count = node.children.size();
    const bool divides = std::find(node.inverse.begin(), node.inverse.end(), true) != node.inverse.end();
    for (std::size_t i = 0; i < count; ++i) {
      if (node.inverse[i] && nodes_[node.children[i]].value == 0) return fail(ValueFault::kDivisionByZero);
    }
    const bool integers = std::all_of(node.children.begin(), node.children.end(), [this](std::size_t child) {
      return denominator_of(nodes_[child].value) == 1;
    });
    // Integers are divided at once, 7 : 2 being 7/2, one operation at a time from the left
    // where a quotient is among them; only fractions go by the reciprocal.
    if (staged() && node.stage == 0 && divides && integers && count > 2) {
      const BigRational& divisor = nodes_[node.children[1]].value;
      const BigRational& dividend = nodes_[node.children[0]].value;
      BigRational first = node.inverse[1] ? dividend / divisor : dividend * divisor;
      nodes_[node.children[0]].value = std::move(first);
      node.children.erase(node.children.begin() + 1);
      node.inverse.erase(node.inverse.begin() + 1);
      return true;
    }
    if (staged() && node.stage == 0 && divides && !integers) {
      // Dividing is multiplying by the reciprocal.
      for (std::size_t i = 0; i < count; ++i) {
        if (!node.inverse[i]) continue;
        BigRational& value = nodes_[node.children[i]].value;
        value = 1 / value;
        node.inverse[i] = false;
      }
      node.stage = 1;
      return true;
    }
    if (staged() && node.stage <= 1 && count <= kMostSimplifiedFactors && simplify(node)) {
      node.stage = 2;
      return true;
    }
    BigRational product(1);
    for (std::size_t i = 0; i < count; ++i) {
      const BigRational& value = nodes_[node.children[i]].value;
      product = node.inverse[i] ? product / value : product * value;
      if (too_long(product)) return fail(ValueFault::kTooLong);
    }
    become(index, std::move(product));
    return true;
  }

  // Each numerator divided with each other factor's denominator by what they share, before
  // anything is multiplied: true when one was.
  bool simplify(WorkNode& node) {
    const std::size_t count = node.children.size();
    std::vector<BigInteger> numerators;
    std::vector<BigInteger> denominators;
    for (const std::size_t child : node.children) {
      const BigRational& value = nodes_[child].value;
      if (value == 0) return false;
      numerators.push_back(numerator_of(value));
      denominators.push_back(denominator_of(value));
    }
    bool simplified = false;
    for (std::size_t i = 0; i < count; ++i) {
      for (std::size_t j = 0; j < count; ++j) {
        if (i == j) continue;
        const BigInteger shared = gcd(numerators[i], denominators[j]);
        if (shared == 1) continue;
        numerators[i] /= shared;
        denominators[j] /= shared;
        simplified = true;
      }
    }
    // Where at most one factor is left that is not 1, the product is that factor: no line.
    std::size_t ones = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (abs(numerators[i]) == 1 && denominators[i] == 1) ++ones;
    }
    if (!simplified || ones + 1 >= count) return false;
    for (std::size_t i = 0; i < count; ++i) {
      nodes_[node.children[i]].value = fraction_of(numerators[i], denominators[i]);
    }
    return true;
  }

  bool advance_sum(std::size_t index) {
    WorkNode& node = nodes_[index];
    const std::size_t count = node.children.size();
    const bool fractions = std::any_of(node.children.begin(), node.children.end(), [this](std::size_t child) {
      return denominator_of(nodes_[child].value) != 1;
    });
    if (staged() && node.stage == 0 && fractions) {
      // Every term over the least common multiple of the denominators.
      BigInteger common(1);
      for (const std::size_t child : node.children) {
        const BigInteger denominator = denominator_of(nodes_[child].value);
        common = common / gcd(common, denominator) * denominator;
        if (too_long(common)) return fail(ValueFault::kTooLong);
      }
      node.over_common.clear();
      for (std::size_t i = 0; i < count; ++i) {
        const BigRational& value = nodes_[node.children[i]].value;
        BigInteger numerator = numerator_of(value) * (common / denominator_of(value));
        node.over_common.push_back(node.inverse[i] ? BigInteger(-numerator) : numerator);
      }
      node.common = std::move(common);
      node.stage = 1;
      return true;
    }
    if (staged() && node.stage == 1) {
      // The sum of the numerators over the common denominator, before it is reduced, when it
      // can be: (5 + 19)/15 is 24/15 before it is 8/5.
      BigInteger numerator(0);
      for (const BigInteger& term : node.over_common) numerator += term;
      if (numerator != 0 && gcd(numerator, node.common) != 1) {
        node.over_common.assign(1, numerator);
        node.stage = 2;
        return true;
      }
    }
    BigRational sum(0);
    for (std::size_t i = 0; i < count; ++i) {
      const BigRational& value = nodes_[node.children[i]].value;
      sum = node.inverse[i] ? sum - value : sum + value;
      if (too_long(sum)) return fail(ValueFault::kTooLong);
    }
    become(index, std::move(sum));
    return true;
  }

  static std::size_t line_digits(const WorkLine& line) {
    std::size_t digits = 0;
    for (const WorkPiece& piece : line) {
      if (piece.kind == WorkPiece::Kind::kValue) {
        digits += digit_estimate(numerator_of(piece.value)) + digit_estimate(denominator_of(piece.value));
      }
    }
    return digits;
  }

  void record_step() {
    WorkLine line;
    render_line(Shown::kValues, line);
    steps_digits_ += line_digits(line);
    if (steps_digits_ > limits_.steps_digits) {
      result_.steps_cut = true;
      result_.steps.clear();
      return;
    }
    result_.steps.push_back(std::move(line));
  }

  void render_line(Shown shown, WorkLine& line) {
    shown_ = shown;
    line_ = &line;
    render(root_, Place::kAlone);
  }

  void put(WorkPiece::Kind kind) {
    WorkPiece piece;
    piece.kind = kind;
    line_->push_back(std::move(piece));
  }
  void put_bracket(WorkPiece::Kind kind, BracketKind bracket = BracketKind::kRound) {
    WorkPiece piece;
    piece.kind = kind;
    piece.bracket = bracket;
    line_->push_back(std::move(piece));
  }
  void put_operation(Operation operation) {
    WorkPiece piece;
    piece.kind = WorkPiece::Kind::kOperation;
    piece.operation = operation;
    line_->push_back(std::move(piece));
  }
  void put_number(const BigRational& value) {
    WorkPiece piece;
    piece.kind = WorkPiece::Kind::kValue;
    piece.value = value;
    line_->push_back(std::move(piece));
  }
  void put_value(const BigRational& value, Place place) {
    const bool brackets = (value < 0 && !sign_free(place)) || (denominator_of(value) != 1 && fraction_bracketed(place));
    if (brackets) put_bracket(WorkPiece::Kind::kOpen);
    put_number(value);
    if (brackets) put_bracket(WorkPiece::Kind::kClose);
  }

  void put_over_common(const WorkNode& node) {
    put_bracket(WorkPiece::Kind::kOpen);
    for (std::size_t i = 0; i < node.over_common.size(); ++i) {
      const BigInteger& numerator = node.over_common[i];
      if (i == 0) {
        put_number(BigRational(numerator));
      } else {
        put_operation(numerator < 0 ? Operation::kDifference : Operation::kSum);
        put_number(BigRational(abs(numerator)));
      }
    }
    put_bracket(WorkPiece::Kind::kClose);
    put(WorkPiece::Kind::kOver);
    put_number(BigRational(node.common));
  }

  void render(std::size_t index, Place place) {
    const WorkNode& node = nodes_[index];
    switch (node.kind) {
      case WorkNode::Kind::kValue:
        if (node.typed && (shown_ == Shown::kTyped || (shown_ == Shown::kFractions &&
                                                       expression_.operands[node.operand].kind !=
                                                           Operand::Kind::kDecimal))) {
          const bool brackets = expression_.operands[node.operand].kind == Operand::Kind::kFraction &&
                                fraction_bracketed(place);
          if (brackets) put_bracket(WorkPiece::Kind::kOpen);
          WorkPiece piece;
          piece.kind = WorkPiece::Kind::kOperand;
          piece.operand = node.operand;
          line_->push_back(std::move(piece));
          if (brackets) put_bracket(WorkPiece::Kind::kClose);
        } else {
          put_value(node.value, place);
        }
        return;
      case WorkNode::Kind::kSign: {
        const bool brackets = !sign_free(place);
        if (brackets) put_bracket(WorkPiece::Kind::kOpen);
        WorkPiece sign;
        sign.kind = WorkPiece::Kind::kSign;
        sign.negative = node.negative;
        line_->push_back(std::move(sign));
        render(node.children[0], Place::kSigned);
        if (brackets) put_bracket(WorkPiece::Kind::kClose);
        return;
      }
      case WorkNode::Kind::kGroup: {
        const WorkNode& inner = nodes_[node.children[0]];
        if (inner.kind == WorkNode::Kind::kSum && inner.stage > 0 && !fraction_bracketed(place)) {
          // The numerators' bracket stands for the group's: (1/3 + 19/15) is (5 + 19)/15.
          render(node.children[0], place);
          return;
        }
        put_bracket(WorkPiece::Kind::kOpen, node.bracket);
        render(node.children[0], Place::kAlone);
        put_bracket(WorkPiece::Kind::kClose, node.bracket);
        return;
      }
      case WorkNode::Kind::kPower:
        render(node.children[0], Place::kBase);
        put_operation(Operation::kPower);
        render(node.children[1], Place::kExponent);
        return;
      case WorkNode::Kind::kProduct:
        if (node.stage == 2) {
          // Once simplified, a factor of 1 is no longer written: at least two others remain.
          bool first = true;
          for (const std::size_t child : node.children) {
            if (nodes_[child].value == 1) continue;
            if (!first) put_operation(Operation::kProduct);
            render(child, first && (place == Place::kAlone || place == Place::kFirstTerm) ? Place::kFirstFactor
                                                                                        : Place::kTimesFactor);
            first = false;
          }
          return;
        }
        for (std::size_t i = 0; i < node.children.size(); ++i) {
          if (i == 0) {
            render(node.children[i], place == Place::kAlone || place == Place::kFirstTerm ? Place::kFirstFactor
                                                                                         : Place::kTimesFactor);
          } else {
            put_operation(node.inverse[i] ? Operation::kQuotient : Operation::kProduct);
            render(node.children[i], node.inverse[i] ? Place::kQuotientFactor : Place::kTimesFactor);
          }
        }
        return;
      case WorkNode::Kind::kSum:
        if (node.stage == 1) {
          put_over_common(node);
          return;
        }
        if (node.stage == 2) {
          const bool brackets = (node.over_common[0] < 0 && !sign_free(place)) || fraction_bracketed(place);
          if (brackets) put_bracket(WorkPiece::Kind::kOpen);
          put_number(BigRational(node.over_common[0]));
          put(WorkPiece::Kind::kOver);
          put_number(BigRational(node.common));
          if (brackets) put_bracket(WorkPiece::Kind::kClose);
          return;
        }
        for (std::size_t i = 0; i < node.children.size(); ++i) {
          if (i > 0) put_operation(node.inverse[i] ? Operation::kDifference : Operation::kSum);
          render(node.children[i], i == 0 ? Place::kFirstTerm : Place::kTerm);
        }
        return;
    }
  }

  const Expression& expression_;
  bool with_steps_;
  const Limits& limits_;
  std::vector<WorkNode> nodes_;
  std::size_t root_ = 0;
  ExpressionValue result_;
  std::size_t steps_digits_ = 0;
  std::optional<BigInteger> least_too_long_;
  bool typed_unreduced_ = false;  // a fraction typed in other than lowest terms, or over 1
  Shown shown_ = Shown::kTyped;
  WorkLine* line_ = nullptr;
};

}  // namespace

ExpressionValue evaluate(const Expression& expression, bool with_steps, const Limits& limits) {
  return Worker(expression, with_steps, limits).work();
}
