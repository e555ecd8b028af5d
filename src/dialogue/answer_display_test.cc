#include "dialogue/answer_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/answer_text.h"
#include "dialogue/language.h"
#include "string_console.h"

namespace {

// A chain as one line: a/b for a fraction, (a-b)/c with a subtrahend, i.a[p] for a decimal
// with its period in brackets where the page draws a bar.
std::string math_text(const MathPiece& piece) {
  switch (piece.kind) {
    case MathPiece::Kind::kNumber:
    case MathPiece::Kind::kSign:
      return piece.text;
    case MathPiece::Kind::kFraction:
      return piece.numerator + "/" + piece.denominator;
    case MathPiece::Kind::kDecimal:
      return piece.integer + "." + piece.antiperiod + (piece.period.empty() ? "" : "[" + piece.period + "]");
    case MathPiece::Kind::kRow: {
      std::string row;
      for (const MathPiece& part : piece.parts) row += math_text(part);
      return row;
    }
    case MathPiece::Kind::kPower:
      return math_text(piece.parts[0]) + "^{" + math_text(piece.parts[1]) + "}";
  }
  return "";
}

std::string chain_text(const std::vector<Formula>& chain) {
  std::string text;
  for (const Formula& formula : chain) {
    if (!text.empty()) text += " = ";
    switch (formula.kind) {
      case Formula::Kind::kFraction:
        text += formula.subtrahend.empty()
                    ? std::string(formula.numerator)
                    : "(" + std::string(formula.numerator) + "-" + std::string(formula.subtrahend) + ")";
        text += "/" + std::string(formula.denominator);
        break;
      case Formula::Kind::kWhole:
        text += formula.numerator;
        break;
      case Formula::Kind::kExpression:
        text += math_text(*formula.expression);
        break;
      case Formula::Kind::kDecimal:
        text += formula.integer;
        if (!formula.antiperiod.empty() || !formula.period.empty()) text += "." + std::string(formula.antiperiod);
        if (!formula.period.empty()) text += "[" + std::string(formula.period) + "]";
        break;
    }
  }
  return text;
}

class ChainDisplay final : public Display {
 public:
  void show_formulas(const std::vector<Formula>& chain, const ChainPlace& chain_place) override {
    shown = chain_text(chain);
    place = chain_place;
  }
  void summarize(std::string_view) override {}
  void begin_explanation(std::string_view) override {}
  void end_explanation() override {}
  void begin_repeated_text() override {}
  void end_repeated_text() override {}
  void fold_line(const FoldedLine&) override {}
  void fold_typed_line(const FoldedLine&) override {}
  std::string shown;
  ChainPlace place;
};

struct DisplayCase {
  std::string line;
  AnswerOptions options;
  std::string chain;   // empty: nothing set
  std::string spoken;
};

constexpr AnswerOptions kPlain{false, false};
constexpr AnswerOptions kReduce{true, false};

const DisplayCase kCases[] = {
    // An expression: as typed, with its fractions, its value, the value's decimal; the signs as
    // mathematics sets them, an exponent's sign with its number, a bracket's content a row.
    {"(0.(3) + 1.2(6)) x 0.75", kPlain,
     "(0.[3]+1.2[6])\u00D70.75 = (1/3+19/15)\u00D73/4 = 6/5 = 1.2", "Risultato = 6/5 = 1.2"},
    {"(2/3)^-2 - 2^(-1) : 3", kPlain, "(2/3)^{\u22122}\u22122^{(\u22121)}\u22363 = 25/12 = 2.08[3]",
     "Risultato = 25/12 = 2.08(3)"},
    {"[2 - (-1)]^2^2", kPlain, "[2\u2212(\u22121)]^{2^{2}} = 81", "Risultato = 81"},
    {"1 : 0", kPlain, "", "Espressione senza valore: contiene una divisione per 0"},
    {"5.34(567)", kReduce, "(534567-534)/99900 = 534033/99900 = 19779/3700",
     "Frazione generatrice di 5.34(567): 534033 fratto 99900; ai minimi termini 19779 fratto 3700."},
    {"5.34(567)", kPlain, "(534567-534)/99900 = 534033/99900",
     "Frazione generatrice di 5.34(567): 534033 fratto 99900."},
    {"2.5", kReduce, "25/10 = 5/2", "Frazione generatrice di 2.5: 25 fratto 10; ai minimi termini 5 fratto 2."},
    // Already in lowest terms: no repeat; a whole number is written alone.
    {"0.(1)", kReduce, "(1-0)/9 = 1/9", "Frazione generatrice di 0.(1): 1 fratto 9; ai minimi termini 1 fratto 9."},
    {"0.(9)", kReduce, "(9-0)/9 = 9/9 = 1", "Frazione generatrice di 0.(9): 9 fratto 9; ai minimi termini 1."},
    {"7", kReduce, "7/1 = 7", "Frazione generatrice di 7: 7 fratto 1; ai minimi termini 7."},
    {"-5.(3)", kPlain, "(-53--5)/9 = -48/9", "Frazione generatrice di -5.(3): -48 fratto 9."},
    {"7/12", kReduce, "7/12 = 0.58[3]", "Numero decimale di 7 fratto 12: intero 0, antiperiodo 58, periodo 3; ai minimi termini 7 fratto 12."},
    {"14/24", kReduce, "14/24 = 7/12 = 0.58[3]", "Numero decimale di 14 fratto 24: intero 0, antiperiodo 58, periodo 3; ai minimi termini 7 fratto 12."},
    {"6/3", kReduce, "6/3 = 2", "Numero decimale di 6 fratto 3: intero 2; ai minimi termini 2."},
    {"-1/3", kPlain, "-1/3 = -0.[3]", "Numero decimale di -1 fratto 3: intero -0, periodo 3."},
    // A number of more than 19 digits has them joined in place: it is spoken as it was typed.
    {"0.12345678901234567890(1)", kPlain,
     "(123456789012345678901-12345678901234567890)/900000000000000000000 = "
     "111111110111111111011/900000000000000000000",
     "Frazione generatrice di 0.12345678901234567890(1): 111111110111111111011 fratto "
     "900000000000000000000."},
    // Nothing to set: the last line speaks, as long as it and the line are short.
    {"5.3.4", kPlain, "", "Numero non valido: usare cifre, il . decimale e ( ) per la parte periodica"},
    {"5/0", kReduce, "", "Frazione non valida: il denominatore e' 0, e per 0 non si puo' dividere"},
};

TEST(AnswerDisplay, TheChainAndTheSummaryOfAnAnswer) {
  for (const DisplayCase& c : kCases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    const Limits limits;
    const Answer answer = compute_answer(&line[0], line.size(), c.options, limits);
    ChainDisplay display;
    const DisplayNumbers numbers = display_numbers(answer);
    show_formulas(display, answer, numbers);
    EXPECT_EQ(display.shown, c.chain);
    EXPECT_EQ(spoken_summary(answer, numbers), c.spoken);
  }
}

// A number's chain or a fraction's takes the place of the answer's line that says it in text, so
// many lines before the last one written, behind that line's words; an expression's, which no one
// line says, goes below the answer's lines.
TEST(AnswerDisplay, TheChainTakesThePlaceOfTheLineThatSaysIt) {
  struct PlaceCase {
    std::string line;
    AnswerOptions options;
    std::string label;  // empty: the chain is in no line's place
    std::string said;
  };
  const PlaceCase cases[] = {
      {"5.34(567)", kReduce, "Frazione generatrice =", "Frazione generatrice = (534567-534)/99900 = 534033/99900"},
      {"5.34(567)", kPlain, "Frazione generatrice =", "Frazione generatrice = (534567-534)/99900 = 534033/99900"},
      // Written in pieces rather than gathered, and after the line that says how it was read.
      {"0.12345678901234567890(1)", kReduce, "Frazione generatrice =",
       "Frazione generatrice = (123456789012345678901-12345678901234567890)/900000000000000000000 = "
       "111111110111111111011/900000000000000000000"},
      {"0.1666...", kReduce, "Frazione generatrice =", "Frazione generatrice = (16-1)/90 = 15/90"},
      {"14/24", kReduce, "Numero decimale =", "Numero decimale = 14/24 = 0.58(3)"},
      {"-1/3", kPlain, "Numero decimale =", "Numero decimale = -1/3 = -0.(3)"},
      {"(0.(3) + 1.2(6)) x 0.75", kReduce, "", ""},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    const Limits limits;
    const Answer answer = compute_answer(&line[0], line.size(), c.options, limits);
    ChainDisplay display;
    show_formulas(display, answer, display_numbers(answer));
    EXPECT_EQ(display.place.label, c.label);
    EXPECT_EQ(display.place.in_line, !c.label.empty());
    if (c.label.empty()) continue;
    auto streams = std::make_unique<StringStreams>("", 1, false, false);
    const StringStreams& written = *streams;
    Console console(std::move(streams));
    write_answer_lines(console, answer);
    console.flush();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = written.output.find('\n'); end != std::string::npos; end = written.output.find('\n', start)) {
      lines.push_back(written.output.substr(start, end - start));
      start = end + 1;
    }
    lines.push_back(written.output.substr(start));
    ASSERT_GT(lines.size(), display.place.lines_back);
    EXPECT_EQ(lines[lines.size() - 1 - display.place.lines_back], c.said);
  }
}

// A decimal whose period did not close has nothing to set, and its line says so.
TEST(AnswerDisplay, ADecimalPastTheLimitSpeaksItsLine) {
  Limits limits;
  limits.period_digits = 5;
  std::string line = "1/7";
  const Answer answer = compute_answer(&line[0], line.size(), kPlain, limits);
  const DisplayNumbers numbers = display_numbers(answer);
  EXPECT_FALSE(numbers.set);
  EXPECT_EQ(spoken_summary(answer, numbers),
            "Numero decimale = 1/7 = non trovato: dopo 5 cifre decimali il periodo non si e' ancora chiuso");
}

// Past what is set, the numbers are counted; past what is spoken, the summary says how long the
// line was.
TEST(AnswerDisplay, LongAnswersAreCounted) {
  Limits limits;
  limits.typeset_characters = 10;
  limits.spoken_characters = 60;
  // 70 characters; each answer is given a copy of its own, since a long number is joined in place.
  const std::string number = "0.(" + std::string(66, '3') + ")";
  std::string line = number;
  const Answer answer = compute_answer(&line[0], line.size(), kPlain, limits);
  ChainDisplay display;
  show_formulas(display, answer, display_numbers(answer));
  EXPECT_EQ(display.shown, "");
  EXPECT_EQ(spoken_summary(answer, display_numbers(answer)), "Risposta pronta per un numero di 70 caratteri: il testo intero è nel dialogo.");
  std::string reduced_line = number;
  const Answer reduced = compute_answer(&reduced_line[0], reduced_line.size(), kReduce, limits);
  EXPECT_EQ(spoken_summary(reduced, display_numbers(reduced)), "Risposta pronta per un numero di 70 caratteri: Ridotta ai minimi termini = 1/3. Il testo intero è nel dialogo.");
  limits.typeset_characters = 500;
  std::string counted_line = number;
  const Answer counted = compute_answer(&counted_line[0], counted_line.size(), kPlain, limits);
  EXPECT_EQ(spoken_summary(counted, display_numbers(counted)), "Frazione generatrice di un numero di 70 caratteri: numeratore di 66 cifre, denominatore di 66 cifre: il testo intero è nel dialogo.");
}

// A decimal too long to say, or to set, is told by its kind and how many digits each part has,
// each count with its noun in the singular or the plural; the lowest terms follow while they are
// short.
struct CountedCase {
  std::string line;
  AnswerOptions options;
  std::size_t typeset_characters;
  std::size_t spoken_characters;
  std::string spoken;
};

const CountedCase kCountedCases[] = {
    // 1/100003: 10 has order 50001 modulo the prime 100003.
    {"1/100003", kReduce, 500, 300,
     "Numero decimale di una frazione di 8 caratteri: periodico semplice, intero di 1 cifra, periodo di "
     "50001 cifre; ai minimi termini 1 fratto 100003: il testo intero è nel dialogo."},
    {"1/100003", kPlain, 500, 300,
     "Numero decimale di una frazione di 8 caratteri: periodico semplice, intero di 1 cifra, periodo di "
     "50001 cifre: il testo intero è nel dialogo."},
    // No room left for the lowest terms.
    {"1/100003", kReduce, 500, 150,
     "Numero decimale di una frazione di 8 caratteri: periodico semplice, intero di 1 cifra, periodo di "
     "50001 cifre: il testo intero è nel dialogo."},
    {"7/12", kReduce, 5, 300,
     "Numero decimale di una frazione di 4 caratteri: periodico misto, intero di 1 cifra, antiperiodo di "
     "2 cifre, periodo di 1 cifra; ai minimi termini 7 fratto 12: il testo intero è nel dialogo."},
    {"-22/7", kReduce, 5, 300,
     "Numero decimale di una frazione di 5 caratteri: periodico semplice, intero di 1 cifra, periodo di "
     "6 cifre; ai minimi termini -22 fratto 7: il testo intero è nel dialogo."},
    {"1/1024", kPlain, 5, 300,
     "Numero decimale di una frazione di 6 caratteri: limitato, intero di 1 cifra, antiperiodo di 10 "
     "cifre: il testo intero è nel dialogo."},
    // An integer has no kind of decimal to name.
    {"123456789/1", kReduce, 5, 300,
     "Numero decimale di una frazione di 11 caratteri: intero di 9 cifre; ai minimi termini 123456789: "
     "il testo intero è nel dialogo."},
    // Set, but too long to say.
    {"100/7", kPlain, 500, 40,
     "Numero decimale di una frazione di 5 caratteri: periodico semplice, intero di 2 cifre, periodo di "
     "6 cifre: il testo intero è nel dialogo."},
};

TEST(AnswerDisplay, ALongDecimalIsToldByItsKindAndCounts) {
  for (const CountedCase& c : kCountedCases) {
    SCOPED_TRACE(c.line + " " + std::to_string(c.typeset_characters) + " " + std::to_string(c.spoken_characters));
    Limits limits;
    limits.typeset_characters = c.typeset_characters;
    limits.spoken_characters = c.spoken_characters;
    std::string line = c.line;
    const Answer answer = compute_answer(&line[0], line.size(), c.options, limits);
    EXPECT_EQ(spoken_summary(answer, display_numbers(answer)), c.spoken);
  }
}

// A line written in pieces, as the answer's writers write it: a piece of text, or a digit
// repeated so many times.
struct Piece {
  std::string text;
  char repeated = 0;
  std::size_t count = 0;
};

struct FoldCase {
  std::string name;
  std::vector<Piece> pieces;
  std::string shown;  // empty: not folded
  std::size_t length;
  std::size_t digits;
};

std::string repeat(const std::string& text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

const FoldCase kFoldCases[] = {
    {"two thousand digits are laid out whole", {{"Periodo : " + std::string(2000, '6')}}, "", 0, 0},
    {"one more is folded", {{"Periodo : " + std::string(2001, '6')}},
     "Periodo : 6666666666…6666666666 (2.001 cifre in tutto)", 2011, 2001},
    // The first and last digits come from different pieces, some shorter than what is shown.
    {"a fraction line in pieces",
     {{"Frazione generatrice = ("}, {repeat("1234567890", 300)}, {"-0)/"}, {"", '9', 2999}, {"", '0', 2}},
     "Frazione generatrice = (1234567890…9999999900 (6.002 cifre in tutto)", 6029, 6002},
    {"short pieces", {{"0.("}, {repeat("123", 700)}, {"4"}, {")"}},
     "0.(123123123…1231231234) (2.102 cifre in tutto)", 2105, 2102},
    // Four digits of a million at either end, and the rest as the repeated nines of a denominator.
    {"a million", {{"/1234"}, {"", '9', 999992}, {"5678"}},
     "/1234999999…9999995678 (1.000.000 cifre in tutto)", 1000001, 1000000},
    // Length is counted as a page's script counts it: é is one unit, 𝟘 (four bytes) two.
    {"characters of several bytes", {{"é 𝟘 "}, {std::string(2001, '1')}, {" é"}},
     "é 𝟘 1111111111…1111111111 é (2.001 cifre in tutto)", 5 + 2001 + 2, 2001},
};

TEST(AnswerDisplay, ALineOfManyDigitsIsFolded) {
  for (const FoldCase& c : kFoldCases) {
    SCOPED_TRACE(c.name);
    const Limits limits;
    LineFold fold(limits);
    for (const Piece& piece : c.pieces) {
      if (piece.count > 0) {
        fold.write_repeated(piece.repeated, piece.count);
      } else {
        fold.write(piece.text);
      }
    }
    const std::optional<FoldedLine> folded = fold.end_line();
    if (c.shown.empty()) {
      EXPECT_FALSE(folded.has_value());
      continue;
    }
    ASSERT_TRUE(folded.has_value());
    EXPECT_EQ(folded->shown, c.shown);
    EXPECT_EQ(folded->length, c.length);
    EXPECT_EQ(folded->digits, c.digits);
    // The next line starts afresh.
    fold.write("Intero : 0");
    EXPECT_FALSE(fold.end_line().has_value());
  }
}

// Each language parts the thousands of the count as it writes them.
TEST(AnswerDisplay, AFoldCountsInTheLanguage) {
  const std::pair<const char*, const char*> kLanguages[] = {
      {"es", "Periodo : 6666666666…6666666666 (12.345 cifras en total)"},
      {"pt", "Periodo : 6666666666…6666666666 (12.345 algarismos no total)"},
      {"en", "Periodo : 6666666666…6666666666 (12,345 digits in total)"},
  };
  for (const auto& [tag, shown] : kLanguages) {
    SCOPED_TRACE(tag);
    use_language(*find_language(tag));
    const Limits limits;
    LineFold fold(limits);
    fold.write("Periodo : ");
    fold.write_repeated('6', 12345);
    const std::optional<FoldedLine> folded = fold.end_line();
    ASSERT_TRUE(folded.has_value());
    EXPECT_EQ(folded->shown, shown);
  }
  use_language(*find_language("it"));
}

}  // namespace
