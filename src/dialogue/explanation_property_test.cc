// The explanation held to arithmetic: over random numbers and fractions, every product, quotient,
// division with a remainder, factorisation and check it states is worked out again here, with
// exact rationals, and the kind of number it names is the one the digits or the factors give.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "dialogue/answer.h"
#include "dialogue/explanation.h"
#include "exact_numbers.h"
#include "test_support.h"

namespace {

using test_support::random_digits;
using exact_numbers::Integer;
using exact_numbers::integer_of;
using exact_numbers::Rational;
using exact_numbers::ten_to;

// The value of a number as the explanation writes one: "-5.34(567)", "25.", "(100 - 10)", "7240 - 72",
// "-(583-58)/900", "525/900".
Rational value_of(const std::string& text) {
  static const std::regex difference(R"((-?)\(?(\d+) ?- ?(\d+)\)?(?:/(\d+))?)");
  static const std::regex fraction(R"((-?)(\d+)/(\d+))");
  static const std::regex number(R"((-?)(\d+)(?:\.(\d*)(?:\((\d+)\))?)?)");
  std::smatch m;
  if (std::regex_match(text, m, difference)) {
    const Rational whole(integer_of(m[2]) - integer_of(m[3]));
    const Rational value = m[4].matched ? whole / Rational(integer_of(m[4])) : whole;
    return m[1].length() > 0 ? -value : value;
  }
  if (std::regex_match(text, m, fraction)) {
    const Rational value(integer_of(m[2]), integer_of(m[3]));
    return m[1].length() > 0 ? -value : value;
  }
  if (!std::regex_match(text, m, number)) {
    ADD_FAILURE() << "not a number: " << text;
    return 0;
  }
  const std::string head = m[2].str() + m[3].str();
  const std::size_t a = m[3].length();
  Rational value(integer_of(head), ten_to(a));
  if (m[4].matched) {
    const std::size_t p = m[4].length();
    value = Rational(integer_of(head + m[4].str()) - integer_of(head), ten_to(a) * (ten_to(p) - 1));
  }
  return m[1].length() > 0 ? -value : value;
}

// The first digits of |a| / b, written with a point: as many decimals as `decimals`.
std::string division_digits(const Integer& a, const Integer& b, std::size_t decimals) {
  Integer rest = a < 0 ? Integer(-a) : a;
  std::string text = Integer(rest / b).str();
  rest %= b;
  if (decimals > 0) text += '.';
  for (std::size_t i = 0; i < decimals; ++i) {
    rest *= 10;
    text += static_cast<char>('0' + static_cast<int>(Integer(rest / b)));
    rest %= b;
  }
  return text;
}

bool is_prime(const Integer& n) {
  if (n < 2) return false;
  for (Integer d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

// A difference left unworked on the right of a product: "x 990 = 7240 - 72, cioe'". It is tried
// ahead of a number, which would take its first term alone.
const char kDifferencePattern[] = R"(\d+ - \d+)";
const char kNumberPattern[] = R"((-?\d+(?:\.\d*(?:\(\d+\))?)?|\(\d+ - \d+\)))";

// Every "a x b = c" holds.
void check_products(const std::string& text) {
  const std::regex product(std::string(R"((?:^|\s))") + kNumberPattern + " x " + kNumberPattern + " = " +
                           "(" + kDifferencePattern + "|" + kNumberPattern + ")");
  for (std::sregex_iterator it(text.begin(), text.end(), product), end; it != end; ++it) {
    const std::smatch& m = *it;
    EXPECT_EQ(value_of(m[1]) * value_of(m[2]), value_of(m[3])) << m[0] << "\n" << text;
  }
}

// Every "a : b = c" is exact, every "a : b = q con resto r" has a = q b + r with 0 <= r < b,
// and a "c..." gives the division's first digits.
void check_divisions(const std::string& text) {
  static const std::regex division(R"((?:^|\s)(-?\d+) : (\d+) = (-?\d+(?:\.\d*(?:\(\d+\))?)?)(\.\.\.| con resto (\d+))?)");
  for (std::sregex_iterator it(text.begin(), text.end(), division), end; it != end; ++it) {
    const std::smatch& m = *it;
    const Integer a = integer_of(m[1].str()[0] == '-' ? m[1].str().substr(1) : m[1].str());
    const Integer b = integer_of(m[2]);
    if (m[5].matched) {
      const Integer q = integer_of(m[3]);
      const Integer r = integer_of(m[5]);
      EXPECT_TRUE(a == q * b + r && r < b) << m[0] << "\n" << text;
    } else if (m[4].matched) {
      std::string digits = m[3];
      const bool negative = digits[0] == '-';
      if (negative) digits.erase(0, 1);
      EXPECT_EQ(negative, m[1].str()[0] == '-') << m[0];
      const std::size_t point = digits.find('.');
      ASSERT_NE(point, std::string::npos) << m[0];
      EXPECT_EQ(digits, division_digits(a, b, digits.size() - point - 1)) << m[0] << "\n" << text;
    } else {
      const Rational quotient = m[1].str()[0] == '-' ? -Rational(a, b) : Rational(a, b);
      EXPECT_EQ(quotient, value_of(m[3])) << m[0] << "\n" << text;
    }
  }
}

// Every factorisation multiplies out, in primes; every number called prime is one.
void check_factorisations(const std::string& text) {
  static const std::regex factorisation(R"((?:^|\s)(\d+) = (\d+(?:\^\d+)?(?: x \d+(?:\^\d+)?)*)[.:])");
  static const std::regex power(R"((\d+)(?:\^(\d+))?)");
  for (std::sregex_iterator it(text.begin(), text.end(), factorisation), end; it != end; ++it) {
    const std::smatch& m = *it;
    const std::string factors = m[2];
    if (factors.find(" x ") == std::string::npos && factors.find('^') == std::string::npos) continue;
    Integer product = 1;
    for (std::sregex_iterator p(factors.begin(), factors.end(), power); p != std::sregex_iterator(); ++p) {
      const Integer prime = integer_of((*p)[1]);
      EXPECT_TRUE(is_prime(prime)) << prime << " in " << m[0];
      const int exponent = (*p)[2].matched ? std::stoi((*p)[2]) : 1;
      for (int k = 0; k < exponent; ++k) product *= prime;
    }
    EXPECT_EQ(product, integer_of(m[1])) << m[0];
  }
  static const std::regex prime(R"((\d+) e' un numero primo)");
  for (std::sregex_iterator it(text.begin(), text.end(), prime), end; it != end; ++it) {
    EXPECT_TRUE(is_prime(integer_of((*it)[1]))) << (*it)[0];
  }
}

// The kind of decimal the text names, by the textbook's words.
std::string kind_named(const std::string& text) {
  static const std::regex kind(R"((numero intero|decimale limitato|periodico semplice|periodico misto|frazione apparente))");
  std::smatch m;
  return std::regex_search(text, m, kind) ? m[1].str() : "";
}

// The kind of decimal that a fraction with this denominator, reduced and not 1, gives: only
// twos and fives end it, any other prime makes it periodic, mixed when twos or fives stand beside.
std::string kind_given_by(Integer denominator) {
  int twos_and_fives = 0;
  for (const int f : {2, 5}) {
    for (; denominator % f == 0; denominator /= f) ++twos_and_fives;
  }
  if (denominator == 1) return "limitato";
  return twos_and_fives == 0 ? "periodico semplice" : "periodico misto";
}

void check_all(const std::string& text) {
  check_products(text);
  check_divisions(text);
  check_factorisations(text);
}

TEST(ExplanationProperty, NumbersAgreeWithArithmetic) {
  std::mt19937_64 random(26);
  const Limits limits;
  for (int i = 0; i < 3000; ++i) {
    const bool negative = random() % 4 == 0;
    const std::string integer = random_digits(random, 0, 3);
    const bool point = random() % 5 != 0;
    const std::string antiperiod = point ? random_digits(random, 0, 4) : "";
    const bool opening = point && random() % 3 != 0;
    std::string period = opening ? random_digits(random, 0, 4) : "";
    if (opening && random() % 6 == 0) period = std::string(1 + random() % 2, random() % 2 == 0 ? '9' : '0');
    std::string line = (negative ? "-" : "") + integer;
    if (point) line += "." + antiperiod;
    if (opening) line += "(" + period + (random() % 8 == 0 ? "" : ")");
    const std::string typed = line;
    const AnswerOptions options{random() % 2 == 0, true};
    Answer answer = compute_answer(&line[0], line.size(), options, limits);
    ASSERT_EQ(answer.kind(), InputKind::kNumber) << typed;
    const std::string text = explanation_of(answer);
    SCOPED_TRACE(typed);
    SCOPED_TRACE(text);
    check_all(text);
    const bool has_period = period.find_first_not_of('0') != std::string::npos;
    const char* kind = has_period ? (antiperiod.empty() ? "periodico semplice" : "periodico misto")
                                  : (antiperiod.empty() ? "numero intero" : "decimale limitato");
    EXPECT_EQ(kind_named(text), kind);
    // The check divides the last fraction shown and ends in the number, whose value is the
    // typed one.
    static const std::regex check(R"(Verifica: .* = ([^ ]+)$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, check));
    const Rational typed_value =
        value_of(std::string(negative ? "-" : "") + (integer.empty() ? "0" : integer) + (point ? "." + antiperiod : "") +
                 (has_period ? "(" + period + ")" : ""));
    EXPECT_EQ(value_of(m[1]), typed_value);
    // A shorter way to write it is the same number, and the kind named from the reduced
    // denominator's factors is the decimal's.
    static const std::regex shorter(R"(si scrive (\S+), un numero decimale)");
    if (std::regex_search(text, m, shorter)) {
      EXPECT_EQ(value_of(m[1]), typed_value);
    }
    static const std::regex gives(R"(genera un numero decimale (limitato|periodico semplice|periodico misto))");
    if (std::regex_search(text, m, gives)) {
      EXPECT_EQ(m[1].str(), kind_given_by(denominator(typed_value)));
    }
  }
}

TEST(ExplanationProperty, FractionsAgreeWithArithmetic) {
  std::mt19937_64 random(27);
  const Limits limits;
  for (int i = 0; i < 3000; ++i) {
    const bool negative = random() % 4 == 0;
    const Integer numerator = random() % (random() % 2 == 0 ? 1000 : 10000000);
    const Integer denominator = 1 + random() % (random() % 2 == 0 ? 100 : 100000);
    std::string line = negative ? "-" : "";
    ((line += numerator.str()) += '/') += denominator.str();
    const std::string typed = line;
    Answer answer = compute_answer(&line[0], line.size(), {false, true}, limits);
    ASSERT_EQ(answer.kind(), InputKind::kFraction) << typed;
    const std::string text = explanation_of(answer);
    SCOPED_TRACE(typed);
    SCOPED_TRACE(text);
    check_all(text);
    if (numerator == 0) continue;
    const Integer reduced = boost::multiprecision::denominator(Rational(numerator, denominator));
    const bool apparent = reduced == 1;
    const std::string given = apparent ? "" : kind_given_by(reduced);
    const std::string kind = apparent ? "frazione apparente" : given == "limitato" ? "decimale limitato" : given;
    const std::string named = kind_named(text.substr(text.find('\n') + 1));
    EXPECT_EQ(named, kind);
    // The check back: every side of it is the fraction, sign and all.
    static const std::regex check(R"(Verifica: (.*)$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, check));
    if (apparent) continue;
    const std::string chain = m[1];
    if (chain.find("di nuovo") != std::string::npos) continue;
    const Rational fraction = negative ? -Rational(numerator, denominator) : Rational(numerator, denominator);
    std::size_t begin = 0;
    for (;;) {
      const std::size_t end = chain.find(" = ", begin);
      EXPECT_EQ(value_of(chain.substr(begin, end - begin)), fraction) << chain;
      if (end == std::string::npos) break;
      begin = end + 3;
    }
  }
}

}  // namespace
