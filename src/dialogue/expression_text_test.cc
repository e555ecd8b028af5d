/*
 * Sends typed lines through answer_numbers into a string console and compares the Italian text
 * that comes out, so wording, blank lines and decimals are all fixed here. The helper answer()
 * runs one line with the options and limits of the case. The exercises check the first and last
 * lines of many answers, while the tests after them mostly compare whole outputs. The limit tests
 * shrink a single limit so that short numbers reach it.
 */
#include "dialogue/expression_text.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/dialogue.h"
#include "string_console.h"

namespace {

struct Answered {
  // Everything written for the line, with the line feeds that separate its parts.
  std::string output;
  // What answer_numbers returned: false for an expression that has no value.
  bool complete;
};

Answered answer(const std::string& line, AnswerOptions options, const Limits& limits = {}) {
  StringConsole strings("", 1 << 20);
  const bool complete = answer_numbers(strings.console, {line}, AnswerSetting{options, limits, nullptr});
  // Flushed before the output is read, so that nothing is left waiting in the console.
  strings.console.flush();
  return {strings.output(), complete};
}

constexpr AnswerOptions kPlain{false, false};
// The second option asks for the steps; the first stays off in both settings.
constexpr AnswerOptions kSteps{false, true};

// Textbook exercises worked by hand: the expression as the program reads it, and its result in
// lowest terms with its decimal.
struct Exercise {
  std::string line;
  std::string read;
  std::string result;
};

// Several rows fix how a line is grouped. A slash with no blanks between integers makes a
// fraction, so 2/3^2 is 4/9 and not 2/9, while "1 /2" is a division. In 1/2/3 the first slash
// makes the fraction and the second divides it. Powers group from the right, 2^(3^2) = 512 and not
// 64, and bind before a leading minus, so -2^2 is -4. Products and quotients go from the left: 2 x
// 3 : 4 x 2 is 6, 3/2, then 3, and -3 + 3 gives 0.
const Exercise kExercises[] = {
    {"3 : 1/2", "3 : (1/2)", "6"},
    {"2/3^2", "(2/3)^2", "4/9 = 0.(4)"},
    {"2^3^2", "2^3^2", "512"},
    {"-2^2", "-2^2", "-4"},
    {"(-2)^2", "(-2)^2", "4"},
    {"(2/3)^-2", "(2/3)^-2", "9/4 = 2.25"},
    {"(2/3)^(-2)", "(2/3)^(-2)", "9/4 = 2.25"},
    {"2^-2 + 0.25", "2^-2 + 0.25", "1/2 = 0.5"},
    {"1/2/3", "1/2 : 3", "1/6 = 0.1(6)"},
    {"1.5/2", "1.5 : 2", "3/4 = 0.75"},
    {"1 /2", "1 : 2", "1/2 = 0.5"},
    {"1/ 2", "1 : 2", "1/2 = 0.5"},
    {"--5", "-(-5)", "5"},
    {"--1/2", "-(-1/2)", "1/2 = 0.5"},
    {"2 x -3", "2 x (-3)", "-6"},
    {"5 - (-3)", "5 - (-3)", "8"},
    {"2 - 5 x 1", "2 - 5 x 1", "-3"},
    {"1.2 - 3.4", "1.2 - 3.4", "-11/5 = -2.2"},
    {"0x5.1", "0 x 5.1", "0"},
    {"7 : 12", "7 : 12", "7/12 = 0.58(3)"},
    {"1 - 0.(9)", "1 - 0.(9)", "0"},
    {"0.1(6) + 0.8(3)", "0.1(6) + 0.8(3)", "1"},
    {"0.(142857) x 7", "0.(142857) x 7", "1"},
    {"(1 + 0.(3))^-1", "(1 + 0.(3))^-1", "3/4 = 0.75"},
    {"3,5 : (0,(6) - 0,(3) + 1,(2)) + 0,(3)", "3.5 : (0.(6) - 0.(3) + 1.(2)) + 0.(3)", "31/12 = 2.58(3)"},
    {"{[(1/2 + 1/3) x 6 - 2] : 3}^2", "{[(1/2 + 1/3) x 6 - 2] : 3}^2", "1"},
    {"[1 - (1/2)^2] : (3/4)", "[1 - (1/2)^2] : (3/4)", "1"},
    {"\xE2\x88\x92" "3 + 2 \xC3\x97 3 \xC3\xB7 4 \xC2\xB7 2", "-3 + 2 x 3 : 4 x 2", "0"},
    {"2*3 + 0.333... + 1", "2 x 3 + 0.(3) + 1", "22/3 = 7.(3)"},
    {"  ( 1 + 2 ) x 3  ", "(1 + 2) x 3", "9"},
    {"4/6 + 1", "4/6 + 1", "5/3 = 1.(6)"},
};

TEST(Expression, TextbookExercises) {
  for (const Exercise& e : kExercises) {
    SCOPED_TRACE(e.line);
    const Answered answered = answer(e.line, kPlain);
    EXPECT_TRUE(answered.complete);
    // Only the first line is compared here; the fractions of decimals between it and the result
    // are left to the whole answers below.
    EXPECT_EQ(answered.output.substr(0, answered.output.find('\n')), "Espressione: " + e.read);
    const std::string tail = "\n\nRisultato = " + e.result + "\n";
    // Must hold before the subtraction below, which is unsigned and would wrap on a short output,
    // making substr throw. A failure here ends the test at that row.
    ASSERT_GE(answered.output.size(), tail.size());
    EXPECT_EQ(answered.output.substr(answered.output.size() - tail.size()), tail);
  }
}

// Whole answers: the decimals' fractions, the expression with them, and with -s the steps.
TEST(Expression, WholeAnswersWithTheirSteps) {
  // The first two cases differ only in the options, which shows that the steps go between the
  // blank lines and change nothing else. Their sum is worked as 1/3 + 19/15 = (5 + 19)/15 = 24/15
  // = 8/5; then 8 and 4 are reduced crosswise, 8/5 x 3/4 = 2/5 x 3 = 6/5.
  const struct {
    std::string line;
    AnswerOptions options;
    std::string output;
  } cases[] = {
      {"(0.(3) + 1.2(6)) x 0.75", kPlain,
       "Espressione: (0.(3) + 1.2(6)) x 0.75\n"
       "0.(3) = (3-0)/9 = 3/9 = 1/3\n"
       "1.2(6) = (126-12)/90 = 114/90 = 19/15\n"
       "0.75 = (75)/100 = 3/4\n"
       "Con le frazioni generatrici: (1/3 + 19/15) x 3/4\n"
       "\n"
       "Risultato = 6/5 = 1.2\n"},
      {"(0.(3) + 1.2(6)) x 0.75", kSteps,
       "Espressione: (0.(3) + 1.2(6)) x 0.75\n"
       "0.(3) = (3-0)/9 = 3/9 = 1/3\n"
       "1.2(6) = (126-12)/90 = 114/90 = 19/15\n"
       "0.75 = (75)/100 = 3/4\n"
       "Con le frazioni generatrici: (1/3 + 19/15) x 3/4\n"
       "\n"
       "= (5 + 19)/15 x 3/4\n"
       "= 24/15 x 3/4\n"
       "= 8/5 x 3/4\n"
       "= 2/5 x 3\n"
       "= 6/5\n"
       "\n"
       "Risultato = 6/5 = 1.2\n"},
      // A decimal typed twice has its fraction shown once; an integer needs none.
      {"0.5 + 0.5 x 2", kSteps,
       "Espressione: 0.5 + 0.5 x 2\n"
       "0.5 = (5)/10 = 1/2\n"
       "Con le frazioni generatrici: 1/2 + 1/2 x 2\n"
       "\n"
       "= 1/2 + 1\n"
       "= (1 + 2)/2\n"
       "= 3/2\n"
       "\n"
       "Risultato = 3/2 = 1.5\n"},
      // Every innermost bracket takes its step on the same line; a quotient of fractions goes by
      // the reciprocal.
      {"(1/2 + 1/3) : (2 - 1/3)", kSteps,
       "Espressione: (1/2 + 1/3) : (2 - 1/3)\n"
       "\n"
       "= (3 + 2)/6 : ((6 - 1)/3)\n"
       "= 5/6 : (5/3)\n"
       "= 5/6 x 3/5\n"
       "= 1/2\n"
       "\n"
       "Risultato = 1/2 = 0.5\n"},
      {"3^2 - 2^3 x 2", kSteps,
       "Espressione: 3^2 - 2^3 x 2\n"
       "\n"
       "= 9 - 8 x 2\n"
       "= 9 - 16\n"
       "= -7\n"
       "\n"
       "Risultato = -7\n"},
      {"(2/3)^-2", kSteps,
       "Espressione: (2/3)^-2\n"
       "\n"
       "= (3/2)^2\n"
       "= 9/4\n"
       "\n"
       "Risultato = 9/4 = 2.25\n"},
      {"--5", kSteps,
       "Espressione: -(-5)\n"
       "\n"
       "= 5\n"
       "\n"
       "Risultato = 5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(answer(c.line, c.options).output, c.output);
  }
}

// An expression that reads but has no value is answered as one, with its reason and no
// result, and is no complete answer.
TEST(Expression, NoValueSaysWhy) {
  // Built from the default limit, so that a change of that default does not break the test.
  const std::string power_too_large = "Espressione non calcolata: una potenza supera le " +
                                      std::to_string(Limits().expression_digits) +
                                      " cifre che questa versione calcola";
  // Each line is also expected back as the expression read, so a new case must be typed just as
  // the program writes it, spaces included. (1/7)^500000 is too large for its denominator,
  // 7^500000, though its numerator stays 1. In 2^2^-1 the exponent is 2^-1 = 1/2, not an integer.
  const struct {
    std::string line;
    std::string reason;
  } cases[] = {
      {"1 : (1 - 1)", "Espressione senza valore: contiene una divisione per 0"},
      {"3/0 + 1", "Espressione senza valore: contiene una divisione per 0"},
      {"(2 - 2)^0", "Espressione senza valore: contiene 0^0, che non ha valore"},
      {"0^-1", "Espressione senza valore: 0 elevato a un esponente negativo e' una divisione per 0"},
      {"10^1000000", power_too_large},
      {"(1/7)^500000", power_too_large},
      {"2^99999999999999999999", power_too_large},
      {"2^2^-1", "Espressione non calcolata: un esponente non e' un numero intero"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Steps are asked for, yet the expected output has none, since there is no value to lead to.
    const Answered answered = answer(c.line, kSteps);
    EXPECT_FALSE(answered.complete);
    EXPECT_EQ(answered.output, "Espressione: " + c.line + "\n\n" + c.reason + "\n");
  }
  // A power of 1 or -1, or of 0, needs no digits, whatever its exponent.
  EXPECT_TRUE(answer("(-1)^99999999999999999999 + 0^99999999999999999999", kPlain).complete);
}

// Each number and each value on the way is held to the digits of the limits, shrunk here.
TEST(Expression, TermsPastTheLimit) {
  Limits limits;
  limits.expression_digits = 10;
  const std::string too_long = "Espressione non calcolata: un numero supera le 10 cifre che questa versione calcola";
  // 9999999998 + 1 still has ten digits, while 9999999999 + 1 has eleven.
  EXPECT_TRUE(answer("9999999998 + 1", kPlain, limits).complete);
  // Numerator and denominator are measured apart: 2/9999999999 has eleven digits in all but
  // passes.
  EXPECT_TRUE(answer("1/9999999999 x 2", kPlain, limits).complete);
  EXPECT_FALSE(answer("9999999999 + 1", kPlain, limits).complete);
  EXPECT_NE(answer("99999 x 100000 + 1", kPlain, limits).output.find("Risultato = 9999900001"), std::string::npos);
  // The product, 9999999999, fits; adding 1 makes 10000000000 and goes past. With 100000 in the
  // line above, the sum is 9999900001 and fits.
  EXPECT_EQ(answer("99999 x 100001 + 1", kPlain, limits).output,
            "Espressione: 99999 x 100001 + 1\n\n" + too_long + "\n");
  // Here the typed number itself has eleven digits, before any operation.
  EXPECT_EQ(answer("12345678901 + 1", kPlain, limits).output,
            "Espressione: 12345678901 + 1\n\n" + too_long + "\n");
  // 10^10 has eleven digits and gets the message for powers, not the one for numbers; 10^9 has ten
  // and passes.
  EXPECT_EQ(answer("10^10", kPlain, limits).output,
            "Espressione: 10^10\n\nEspressione non calcolata: una potenza supera le 10 cifre che questa versione "
            "calcola\n");
  EXPECT_TRUE(answer("10^9", kPlain, limits).complete);
}

// Steps longer than their limit are left out, with a line that says so, and the result given.
TEST(Expression, StepsPastTheirLimit) {
  Limits limits;
  // Only the steps are limited, so the value is still worked out: 6/12 + 4/12 + 3/12 = 13/12.
  limits.steps_digits = 8;
  EXPECT_EQ(answer("1/2 + 1/3 + 1/4", kSteps, limits).output,
            "Espressione: 1/2 + 1/3 + 1/4\n\n"
            "I passaggi non sono mostrati: scritti per intero supererebbero le 8 cifre.\n\n"
            "Risultato = 13/12 = 1.08(3)\n");
}

}  // namespace
