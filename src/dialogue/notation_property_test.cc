// Numbers written in every notation the program reads: written in parentheses, with the comma,
// with a line, a macron or dots over the period, they have the same answer; written out with
// dots, they are read as the rule says (the model of the rule is the test's own), which is the
// same number, though not always the same digits: 0.1(22) written 0.12222... is 0.1(2).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dialogue/answer.h"
#include "exact_numbers.h"
#include "notation_model.h"
#include "test_support.h"

namespace {

using test_support::random_digits;
using exact_numbers::integer_of;
using exact_numbers::Rational;
using exact_numbers::ten_to;

struct Written {
  std::string sign, integer, antiperiod, period;  // the period not empty
};

std::string with_parentheses(const Written& w, char point = '.') {
  return w.sign + w.integer + point + w.antiperiod + "(" + w.period + ")";
}

// Each digit of the period with `mark` (two bytes of UTF-8) over it, or, for a dot above, only
// its first and last digit.
std::string with_marks(const Written& w, const std::string& mark) {
  std::string text = w.sign + w.integer + "," + w.antiperiod;
  for (std::size_t i = 0; i < w.period.size(); ++i) {
    text += w.period[i];
    if (mark != "\xCC\x87" || i == 0 || i + 1 == w.period.size()) text += mark;
  }
  return text;
}

Rational value_of(const Written& w) {
  const std::string head = w.integer + w.antiperiod;
  Rational value(integer_of(head + w.period) - integer_of(head),
                 ten_to(w.antiperiod.size()) * (ten_to(w.period.size()) - 1));
  return w.sign == "-" ? -value : value;
}

// The answer's components and fraction line, which the notations must not change.
struct Result {
  std::string components, numerator, denominator;
  bool operator==(const Result& other) const {
    return components == other.components && numerator == other.numerator && denominator == other.denominator;
  }
};

Result result_of(const std::string& text) {
  std::string line = text;
  const Limits limits;
  const Answer answer = compute_answer(&line[0], line.size(), {false, false}, limits);
  Result result;
  if (answer.kind() != InputKind::kNumber) return result;
  const Components c = components_of(answer);
  result.components = std::string(c.integer) + "|" + std::string(c.antiper) + "|" + std::string(c.period);
  write_numerator(answer.number.fraction, [&result](std::string_view piece) { result.numerator += piece; });
  result.denominator = denominator_text(answer.number.fraction.val_denom);
  return result;
}

TEST(NotationProperty, EveryWritingOfANumberHasItsAnswer) {
  std::mt19937_64 random(27);
  for (int i = 0; i < 2000; ++i) {
    const Written w{random() % 3 == 0 ? "-" : "", random_digits(random, 0, 3), random_digits(random, 0, 3),
                    random_digits(random, 1, 4)};
    const std::string own = with_parentheses(w);
    SCOPED_TRACE(own);
    const Result expected = result_of(own);
    ASSERT_FALSE(expected.numerator.empty());
    EXPECT_EQ(result_of(with_parentheses(w, ',')), expected);
    for (const char* mark : {"\xCC\x85", "\xCC\x84", "\xCC\x87"}) {
      const std::string marked = with_marks(w, mark);
      EXPECT_EQ(result_of(marked), expected) << marked;
    }
  }
}

TEST(NotationProperty, DigitsWrittenOutBehindDotsAreReadAsTheRuleSays) {
  std::mt19937_64 random(28);
  for (int i = 0; i < 2000; ++i) {
    const Written w{random() % 3 == 0 ? "-" : "", random_digits(random, 0, 3), random_digits(random, 0, 3),
                    random_digits(random, 1, 4)};
    // Two turns of the period or more, and perhaps part of one more.
    std::string decimals = w.antiperiod;
    const std::size_t turns = 2 + random() % 3;
    for (std::size_t k = 0; k < turns; ++k) decimals += w.period;
    decimals += w.period.substr(0, random() % w.period.size());
    const std::string dots = w.sign + w.integer + "," + decimals + (random() % 2 == 0 ? "..." : "\xE2\x80\xA6");
    SCOPED_TRACE(dots);
    const notation_model::Reading model = notation_model::read(dots);
    ASSERT_FALSE(model.rewritten.empty());
    const NotationReading reading = read_notation(dots);
    EXPECT_EQ(reading.notation, Notation::kDots);
    EXPECT_EQ(reading.rewritten, model.rewritten);
    // The rule's reading is the number that was written out.
    const std::size_t point = model.rewritten.find('.'), open = model.rewritten.find('(');
    const Written read{w.sign, w.integer, model.rewritten.substr(point + 1, open - point - 1),
                       model.rewritten.substr(open + 1, model.rewritten.size() - open - 2)};
    EXPECT_EQ(value_of(read), value_of(w));
    EXPECT_EQ(result_of(dots), result_of(model.rewritten));
  }
}

}  // namespace
