// Random expressions, worked out by the program and by a model of the test's own: fractions over
// 128-bit integers, and a reader that follows the class's rules (brackets, then powers from the
// right, then a sign, then products and quotients from the left, then sums; an integer, a "/"
// and an integer with no blank between them are one fraction). The result, its decimal, and
// every line of the answer that holds the whole expression (as read, with the fractions, each
// step) have the model's value; a line whose value needs a division by 0, 0^0 or 0 to a negative
// power has the program's fault for it instead.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/expression.h"
#include "conversion/expression_value.h"
#include "dialogue/answer.h"
#include "dialogue/expression_text.h"
#include "string_console.h"

namespace {

__extension__ typedef __int128 Wide;

// A term past 128 bits. The lines are drawn small enough for this to be rare, and a line that
// passes them is left out.
struct Overflow {};

Wide times(Wide a, Wide b) {
  Wide product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw Overflow{};
  return product;
}

Wide plus(Wide a, Wide b) {
  Wide sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw Overflow{};
  return sum;
}

Wide magnitude(Wide a) { return a < 0 ? -a : a; }

Wide gcd_of(Wide a, Wide b) {
  a = magnitude(a);
  b = magnitude(b);
  while (b != 0) {
    const Wide rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

std::string digits_of(Wide a) {
  if (a == 0) return "0";
  std::string digits;
  for (; a > 0; a /= 10) digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
  return digits;
}

// A fraction in lowest terms, its denominator positive.
struct Exact {
  Wide n = 0;
  Wide d = 1;

  static Exact of(Wide numerator, Wide denominator) {
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
    const Wide shared = gcd_of(numerator, denominator);
    return {numerator / shared, denominator / shared};
  }
  bool operator==(const Exact& other) const { return n == other.n && d == other.d; }
  Exact operator-() const { return {-n, d}; }
  Exact operator+(const Exact& other) const {
    const Wide shared = gcd_of(d, other.d);
    return of(plus(times(n, other.d / shared), times(other.n, d / shared)), times(d / shared, other.d));
  }
  Exact operator-(const Exact& other) const { return *this + -other; }
  Exact operator*(const Exact& other) const {
    const Wide left = n == 0 ? 1 : gcd_of(n, other.d);
    const Wide right = other.n == 0 ? 1 : gcd_of(other.n, d);
    return of(times(n / left, other.n / right), times(d / right, other.d / left));
  }
  Exact reciprocal() const { return of(d, n); }
  // "n/d", "-n/d", or "n" for a whole number: as the program writes a value.
  std::string text() const {
    return (n < 0 ? "-" : "") + digits_of(magnitude(n)) + (d == 1 ? "" : "/" + digits_of(d));
  }
};

Exact whole(Wide n) { return {n, 1}; }

// The faults a value met on its way, as bits of ValueFault: a part without a value makes any
// whole it is in one without a value, and the program may tell any of them.
unsigned bit(ValueFault fault) { return 1u << static_cast<unsigned>(fault); }

struct Value {
  Exact exact;
  unsigned faults = 0;
};

Exact sum_of(const Exact& a, const Exact& b) { return a + b; }
Exact difference_of(const Exact& a, const Exact& b) { return a - b; }
Exact product_of(const Exact& a, const Exact& b) { return a * b; }

Value joined(const Value& left, const Value& right, Exact (*operation)(const Exact&, const Exact&)) {
  if (left.faults != 0 || right.faults != 0) return {{}, left.faults | right.faults};
  return {operation(left.exact, right.exact), 0};
}

Value quotient(const Value& left, const Value& right) {
  if (left.faults != 0 || right.faults != 0) return {{}, left.faults | right.faults};
  if (right.exact.n == 0) return {{}, bit(ValueFault::kDivisionByZero)};
  return {left.exact * right.exact.reciprocal(), 0};
}

Value raised(const Value& base, const Value& exponent) {
  if (base.faults != 0 || exponent.faults != 0) return {{}, base.faults | exponent.faults};
  if (exponent.exact.d != 1) return {{}, bit(ValueFault::kExponentNotInteger)};
  const Wide e = exponent.exact.n;
  if (base.exact.n == 0) {
    if (e == 0) return {{}, bit(ValueFault::kZeroToZero)};
    if (e < 0) return {{}, bit(ValueFault::kZeroToNegative)};
    return {whole(0), 0};
  }
  const Exact factor = e < 0 ? base.exact.reciprocal() : base.exact;
  if (factor == whole(1)) return {whole(1), 0};
  if (factor == whole(-1)) return {whole(magnitude(e) % 2 == 0 ? 1 : -1), 0};
  // Beyond 127 factors of at least 2 the power is past 128 bits anyway.
  if (magnitude(e) > 127) throw Overflow{};
  Exact power = whole(1);
  for (Wide k = 0; k < magnitude(e); ++k) power = power * factor;
  return {power, 0};
}

// The test's reader: the whole line as one expression, or nothing when it does not read.
class ModelReader {
 public:
  explicit ModelReader(std::string_view line) : line_(line) {}

  std::optional<Value> read() {
    const Value value = sum();
    skip_blanks();
    if (failed_ || at_ != line_.size()) return std::nullopt;
    return value;
  }

 private:
  void skip_blanks() {
    while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) ++at_;
  }

  // The operator at the reading place, one of + - * / ^, taken when it is one of `wanted`; 0
  // otherwise.
  char take_operator(std::string_view wanted) {
    skip_blanks();
    struct Sign {
      std::string_view bytes;
      char kind;
    };
    static constexpr Sign kSigns[] = {{"+", '+'}, {"-", '-'}, {"\xE2\x88\x92", '-'}, {"x", '*'},
                                      {"*", '*'}, {"\xC3\x97", '*'}, {"\xC2\xB7", '*'}, {"\xE2\x8B\x85", '*'},
                                      {":", '/'}, {"/", '/'}, {"\xC3\xB7", '/'}, {"^", '^'}};
    for (const Sign& sign : kSigns) {
      if (line_.substr(at_, sign.bytes.size()) == sign.bytes && wanted.find(sign.kind) != std::string_view::npos) {
        at_ += sign.bytes.size();
        return sign.kind;
      }
    }
    return 0;
  }

  Value sum() {
    Value value = product();
    while (const char sign = take_operator("+-")) {
      const Value term = product();
      value = joined(value, term, sign == '+' ? sum_of : difference_of);
    }
    return value;
  }

  Value product() {
    Value value = signed_power();
    while (const char sign = take_operator("*/")) {
      const Value factor = signed_power();
      value = sign == '*' ? joined(value, factor, product_of)
                          : quotient(value, factor);
    }
    return value;
  }

  Value signed_power() {
    if (const char sign = take_operator("+-"); sign != '\0') {
      const Value value = signed_power();
      return sign == '-' ? Value{-value.exact, value.faults} : value;
    }
    const Value base = primary();
    if (take_operator("^") == '\0') return base;
    return raised(base, exponent());
  }

  // An exponent: an integer, signed, or in round brackets, itself perhaps raised to a power.
  Value exponent() {
    if (const char sign = take_operator("+-"); sign != '\0') {
      const Value value = exponent();
      return sign == '-' ? Value{-value.exact, value.faults} : value;
    }
    skip_blanks();
    Value value;
    if (at_ < line_.size() && line_[at_] == '(') {
      ++at_;
      value = exponent();
      close('(');
    } else {
      const std::string digits = digits_here();
      if (digits.empty() || typed_fraction_here()) return fail();
      value = {whole(number_of(digits)), 0};
    }
    if (take_operator("^") != '\0') value = raised(value, exponent());
    return value;
  }

  Value primary() {
    skip_blanks();
    if (at_ == line_.size()) return fail();
    const char c = line_[at_];
    if (c == '(' || c == '[' || c == '{') {
      ++at_;
      const Value value = sum();
      close(c);
      return value;
    }
    return number();
  }

  void close(char open) {
    skip_blanks();
    const char wanted = open == '(' ? ')' : open == '[' ? ']' : '}';
    if (at_ < line_.size() && line_[at_] == wanted) {
      ++at_;
    } else {
      fail();
    }
  }

  std::string digits_here() {
    const std::size_t first = at_;
    while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9') ++at_;
    return std::string(line_.substr(first, at_ - first));
  }

  static bool is_separator(char c) { return c == '.' || c == ','; }

  // Whether a "/" and digits follow the digits just read, with no separator behind them: the
  // integer ahead was a fraction's numerator.
  bool typed_fraction_here() const {
    if (at_ + 1 >= line_.size() || line_[at_] != '/' || line_[at_ + 1] < '0' || line_[at_ + 1] > '9') return false;
    std::size_t end = at_ + 1;
    while (end < line_.size() && line_[end] >= '0' && line_[end] <= '9') ++end;
    return end == line_.size() || !is_separator(line_[end]);
  }

  static Wide number_of(const std::string& digits) {
    Wide value = 0;
    for (const char c : digits) value = plus(times(value, 10), c - '0');
    return value;
  }

  static Wide ten_to(std::size_t n) {
    Wide power = 1;
    for (std::size_t i = 0; i < n; ++i) power = times(power, 10);
    return power;
  }

  // An integer; a fraction, when digits, "/" and digits are not followed by a separator; or a
  // decimal, I.A(P) = (IAP - IA) / (10^|A| (10^|P| - 1)), and I.A = IA / 10^|A|.
  Value number() {
    const std::string integer = digits_here();
    if (!integer.empty() && typed_fraction_here()) {
      ++at_;
      const Wide d = number_of(digits_here());
      if (d == 0) return {{}, bit(ValueFault::kDivisionByZero)};
      return {Exact::of(number_of(integer), d), 0};
    }
    if (at_ == line_.size() || !is_separator(line_[at_])) {
      if (integer.empty()) return fail();
      return {whole(number_of(integer)), 0};
    }
    ++at_;
    const std::string antiperiod = digits_here();
    if (integer.empty() && antiperiod.empty() && (at_ == line_.size() || line_[at_] != '(')) return fail();
    const std::string head = integer + antiperiod;
    if (at_ < line_.size() && line_[at_] == '(') {
      ++at_;
      const std::string period = digits_here();
      if (period.empty() || at_ == line_.size() || line_[at_] != ')') return fail();
      ++at_;
      return {Exact::of(number_of(head + period) - number_of(head),
                        times(ten_to(antiperiod.size()), ten_to(period.size()) - 1)),
              0};
    }
    return {Exact::of(number_of(head), ten_to(antiperiod.size())), 0};
  }

  Value fail() {
    failed_ = true;
    return {};
  }

  std::string_view line_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

std::optional<Value> model_value(std::string_view line) { return ModelReader(line).read(); }

// The decimal of `value` as long division gives it, the period behind the first remainder met
// twice: the shortest period, begun as early as it can be. Nothing when it has more than `most`
// decimal digits.
std::optional<std::string> decimal_of(const Exact& value, std::size_t most) {
  std::string text = (value.n < 0 ? "-" : "") + digits_of(magnitude(value.n) / value.d) + ".";
  std::map<Wide, std::size_t> seen;
  std::string decimals;
  for (Wide rest = magnitude(value.n) % value.d; rest != 0; rest = rest * 10 % value.d) {
    const auto [place, first] = seen.emplace(rest, decimals.size());
    if (!first) return text + decimals.substr(0, place->second) + "(" + decimals.substr(place->second) + ")";
    if (decimals.size() == most) return std::nullopt;
    decimals += static_cast<char>('0' + static_cast<int>(rest * 10 / value.d));
  }
  return text + decimals;
}

std::string text_of(const BigRational& value) {
  const BigInteger numerator = boost::multiprecision::numerator(value);
  const BigInteger denominator = boost::multiprecision::denominator(value);
  return numerator.str() + (denominator == 1 ? "" : "/" + denominator.str());
}

// Lines of the kind a class types: numbers in every form the program reads, every sign of each
// operation, signs ahead of operands, small powers, all three brackets, blanks or none.
class LineMaker {
 public:
  LineMaker(std::uint64_t seed, int zero_percent) : random_(seed), zero_percent_(zero_percent) {}

  std::string line() { return blanks() + sum(0) + blanks(); }

 private:
  int pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
  bool chance(int percent) { return pick(100) < percent; }

  std::string blanks() {
    const int k = pick(10);
    return k < 5 ? "" : k < 8 ? " " : k < 9 ? "  " : "\t";
  }
  std::string spaced(std::string_view sign) { return blanks() + std::string(sign) + blanks(); }

  std::string sum(int depth) {
    static constexpr std::string_view kSigns[] = {"+", "-", "\xE2\x88\x92"};
    std::string text = product(depth);
    for (int terms = pick(depth == 0 ? 3 : 2); terms > 0; --terms) {
      text += spaced(kSigns[pick(3)]) + product(depth);
    }
    return text;
  }

  std::string product(int depth) {
    static constexpr std::string_view kSigns[] = {"x", "*", "\xC3\x97", "\xC2\xB7", "\xE2\x8B\x85",
                                                  ":", "/", "\xC3\xB7"};
    std::string text = signed_power(depth);
    for (int factors = pick(2); factors > 0; --factors) text += spaced(kSigns[pick(8)]) + signed_power(depth);
    return text;
  }

  std::string signed_power(int depth) {
    // A sign stands against what it signs: behind a product's sign, one apart from it is refused.
    if (chance(15)) return (pick(3) == 0 ? "+" : pick(2) == 0 ? "-" : "\xE2\x88\x92") + signed_power(depth);
    std::string text = primary(depth);
    // A bracket's value may have a long denominator already: its powers stay low.
    if (chance(20)) text += spaced("^") + exponent(0, text.back() >= '0' && text.back() <= '9' ? 3 : 2);
    return text;
  }

  // An exponent from -`most` to `most`, in any of the ways one is written; an exponent that is
  // a power in its turn only as high as 2^3.
  std::string exponent(int depth, int most) {
    const int k = pick(10);
    if (k < 5 || depth > 1) return chance(zero_percent_) ? "0" : std::to_string(1 + pick(most));
    if (k < 7) return std::string(pick(3) == 0 ? "+" : "-") + blanks() + exponent(depth + 1, most);
    if (k < 9 || most < 3) return "(" + blanks() + exponent(depth + 1, most) + blanks() + ")";
    return std::to_string(1 + pick(2)) + spaced("^") + exponent(depth + 1, 1 + pick(3));
  }

  std::string primary(int depth) {
    if (depth < 3 && chance(30)) {
      static constexpr std::string_view kOpen = "([{", kClose = ")]}";
      const int kind = pick(3);
      return kOpen[kind] + blanks() + sum(depth + 1) + blanks() + kClose[kind];
    }
    return operand();
  }

  std::string digits(int least, int most) {
    std::string text;
    for (int count = least + pick(most - least + 1); count > 0; --count) text += static_cast<char>('0' + pick(10));
    return text;
  }

  std::string operand() {
    if (chance(zero_percent_)) return pick(2) == 0 ? "0" : "0/" + std::to_string(1 + pick(9));
    switch (pick(6)) {
      case 0:
      case 1:
        return (chance(10) ? "0" : "") + std::to_string(1 + pick(99));
      case 2:
        return std::to_string(pick(21)) + "/" + (chance(zero_percent_) ? "0" : std::to_string(1 + pick(12)));
      case 3: {
        // With a point or a comma, and perhaps no integer digits or no decimal ones.
        const std::string integer = chance(20) ? "" : digits(1, 1);
        const std::string decimals = integer.empty() ? digits(1, 2) : digits(0, 2);
        return integer + (chance(20) ? "," : ".") + decimals;
      }
      default:
        return digits(chance(15) ? 0 : 1, 1) + "." + digits(0, 1) + "(" + digits(1, 2) + ")";
    }
  }

  std::mt19937_64 random_;
  int zero_percent_;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin <= text.size();) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

bool starts_with(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// Every line of the answer that holds a value of the whole, or of one operand: the expression as
// read, each decimal's "0.(3) = (3-0)/9 = 3/9 = 1/3", the expression with the fractions, every
// step, and the result with its decimal.
void expect_answer_holds(const Answer& answer, const Exact& value) {
  StringConsole out("");
  write_expression_lines(out.console, answer);
  const std::vector<std::string> lines = lines_of(out.output());
  const std::string_view expression_head = "Espressione: ";
  const std::string_view fractions_head = "Con le frazioni generatrici: ";
  ASSERT_TRUE(starts_with(lines[0], expression_head)) << lines[0];
  std::optional<Value> read = model_value(lines[0].substr(expression_head.size()));
  ASSERT_TRUE(read && read->faults == 0) << lines[0];
  EXPECT_EQ(read->exact.text(), value.text()) << lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (starts_with(lines[i], fractions_head)) {
      read = model_value(lines[i].substr(fractions_head.size()));
      ASSERT_TRUE(read && read->faults == 0) << lines[i];
      EXPECT_EQ(read->exact.text(), value.text()) << lines[i];
      continue;
    }
    std::optional<Value> first;
    for (std::size_t begin = 0; begin <= lines[i].size();) {
      std::size_t end = lines[i].find(" = ", begin);
      if (end == std::string::npos) end = lines[i].size();
      const std::optional<Value> part = model_value(lines[i].substr(begin, end - begin));
      ASSERT_TRUE(part && part->faults == 0) << lines[i];
      if (!first) first = part;
      EXPECT_EQ(part->exact.text(), first->exact.text()) << lines[i];
      begin = end + 3;
    }
  }

  const std::vector<std::string> steps = lines_of(expression_steps(answer));
  for (const std::string& step : steps) {
    ASSERT_TRUE(starts_with(step, "= ")) << step;
    read = model_value(step.substr(2));
    ASSERT_TRUE(read && read->faults == 0) << step;
    EXPECT_EQ(read->exact.text(), value.text()) << step;
  }
  EXPECT_EQ(steps.back(), "= " + value.text());

  // A period too long for the limits is told as not found; by the edge of them either is right.
  const std::string result = last_expression_line(answer, std::numeric_limits<std::size_t>::max());
  const std::string head = "Risultato = " + value.text();
  if (value.d == 1) {
    EXPECT_EQ(result, head);
  } else if (const std::optional<std::string> decimal = decimal_of(value, answer.limits.period_digits / 2)) {
    EXPECT_EQ(result, head + " = " + *decimal);
  } else if (!decimal_of(value, answer.limits.period_digits * 2)) {
    EXPECT_TRUE(starts_with(result, head + " = non trovato: dopo ")) << result;
  } else {
    EXPECT_TRUE(starts_with(result, head + " = ")) << result;
  }
}

// The lines from `seed`: how many had a value, how many of those were answered as expressions,
// how many had a fault, how many did not read, and how many were past 128 bits.
struct Tally {
  int values = 0, answered = 0, faults = 0, unread = 0, past_the_model = 0;
};

// One line, checked against the model; a fault of the line's is counted in `tally`.
void check_line(const std::string& line, const Limits& limits, Tally& tally) {
  const std::optional<Value> model = model_value(line);
  const ExpressionReading reading = read_expression(line, true, limits);
  // An exponent typed as a fraction, 2^3/4, which no reader takes.
  if (!model) {
    ++tally.unread;
    EXPECT_EQ(reading.fault, ExpressionFault::kBadExponent);
    return;
  }
  ASSERT_EQ(reading.fault, ExpressionFault::kNone) << "at " << reading.fault_at;
  const ExpressionValue plain = evaluate(reading.expression, false, limits);
  std::string typed = line;
  const Answer answer = compute_answer(&typed[0], typed.size(), {false, true}, limits);
  // A line that is a number or a fraction alone is answered as one, not as an expression.
  const bool expression = answer.kind() == InputKind::kExpression;
  if (model->faults != 0) {
    ++tally.faults;
    EXPECT_NE(model->faults & bit(plain.fault), 0u) << "fault " << static_cast<int>(plain.fault);
    if (expression) {
      const ValueFault fault = answer.expression->value.fault;
      EXPECT_NE(model->faults & bit(fault), 0u) << "fault with the steps " << static_cast<int>(fault);
    }
    return;
  }
  ++tally.values;
  ASSERT_EQ(plain.fault, ValueFault::kNone);
  EXPECT_EQ(text_of(plain.result), model->exact.text());
  if (!expression) return;
  ++tally.answered;
  ASSERT_EQ(answer.expression->value.fault, ValueFault::kNone);
  EXPECT_FALSE(answer.expression->value.steps_cut);
  expect_answer_holds(answer, model->exact);
}

Tally check_lines(std::uint64_t seed, int zero_percent, int count) {
  LineMaker maker(seed, zero_percent);
  // The decimal of 970299000/440537367529, 7.6(85)^-3, would be sought for 10^8 digits.
  Limits limits;
  limits.period_digits = 1000;
  Tally tally;
  for (int i = 0; i < count; ++i) {
    const std::string line = maker.line();
    SCOPED_TRACE(line);
    try {
      check_line(line, limits, tally);
    } catch (const Overflow&) {
      // Of the line or of a line of its working.
      ++tally.past_the_model;
    }
  }
  return tally;
}

// The model itself first, on lines whose values the rules give by hand.
TEST(ExpressionProperty, TheModelReadsAsTheClassDoes) {
  const struct {
    const char* line;
    Exact value;
  } kCases[] = {
      {"3 : 1/2", whole(6)},
      {"2/3^2", Exact::of(4, 9)},
      {"2^3^2", whole(512)},
      {"-2^2", whole(-4)},
      {"2^-1^2", Exact::of(1, 2)},
      {"2^(-1)^2", whole(2)},
      {"12 : 2 x 3", whole(18)},
      {"1/2/3", Exact::of(1, 6)},
      {"1/2.5", Exact::of(2, 5)},
      {"2 - 3 - 4", whole(-5)},
      {"(0.(3) + 1.2(6)) x 0.75", Exact::of(6, 5)},
      {"{[.5 + 5.] \xC3\x97 2,(9)}", Exact::of(33, 2)},
      {"(5 + 19)/15 x 3/4", Exact::of(6, 5)},
      {"(-1/2)^-3 \xE2\x88\x92 1", whole(-9)},
  };
  for (const auto& c : kCases) {
    const std::optional<Value> value = model_value(c.line);
    ASSERT_TRUE(value && value->faults == 0) << c.line;
    EXPECT_EQ(value->exact.text(), c.value.text()) << c.line;
  }
  EXPECT_EQ(model_value("1 : (2 - 2)")->faults, bit(ValueFault::kDivisionByZero));
  EXPECT_EQ(model_value("0^0 + 1/0")->faults, bit(ValueFault::kZeroToZero) | bit(ValueFault::kDivisionByZero));
  EXPECT_EQ(model_value("(3 - 3)^-2")->faults, bit(ValueFault::kZeroToNegative));
  EXPECT_EQ(model_value("2^2^-1")->faults, bit(ValueFault::kExponentNotInteger));
  EXPECT_FALSE(model_value("2^3/4"));
  EXPECT_EQ(model_value("2^3/4.5")->exact.text(), "16/9");
  EXPECT_EQ(*decimal_of(Exact::of(-1, 6), 10), "-0.1(6)");
  EXPECT_EQ(*decimal_of(Exact::of(6, 5), 10), "1.2");
  EXPECT_EQ(*decimal_of(Exact::of(1, 7), 10), "0.(142857)");
  EXPECT_FALSE(decimal_of(Exact::of(1, 17), 10));
}

TEST(ExpressionProperty, EveryLineOfTheAnswerHasTheModelsValue) {
  const Tally tally = check_lines(31, 3, 2500);
  // Enough lines of each kind for the run to mean something.
  EXPECT_GT(tally.answered, 1800);
  EXPECT_GT(tally.faults, 50);
  EXPECT_LT(tally.past_the_model, 30);
}

TEST(ExpressionProperty, ALineWithoutAValueHasTheFaultOfOneOfItsParts) {
  const Tally tally = check_lines(32, 25, 2000);
  EXPECT_GT(tally.faults, 500);
  EXPECT_GT(tally.values, 300);
  EXPECT_LT(tally.past_the_model, 30);
}

}  // namespace
