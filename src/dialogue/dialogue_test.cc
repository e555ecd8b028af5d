#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "dialogue_cases.h"
#include "string_console.h"

namespace {

// Reads of a few bytes, and small buffers, put line feeds and carriage returns on the edges of
// the blocks and of the long-line path.
TEST(Dialogue, EverySessionOfTheTable) {
  for (const DialogueCase& c : dialogue_cases::kAll) {
    SCOPED_TRACE(c.name);
    for (const bool small : {false, true}) {
      for (std::size_t chunk : {1, 5, 1 << 20}) {
        StringConsole strings(c.input, chunk, false, false, small ? kSmallBuffers : ConsoleSizes{});
        run_dialogue(strings.console);
        EXPECT_EQ(strings.output(), c.output)
            << "reads of " << chunk << " bytes" << (small ? ", small buffers" : "");
      }
    }
  }
}

std::string answer(const std::string& number, AnswerOptions options) {
  StringConsole strings("", 1 << 20);
  answer_numbers(strings.console, {number}, options);
  strings.console.flush();
  return strings.output();
}

constexpr AnswerOptions kPlain{false, false};
constexpr AnswerOptions kReduce{true, false};
constexpr AnswerOptions kExplain{false, true};
constexpr AnswerOptions kBoth{true, true};

struct AdditionsCase {
  std::string number;
  AnswerOptions options;
  // What the options add behind the fraction line, ahead of its final line feed.
  std::string additions;
};

const std::string kReduced = "\nRidotta ai minimi termini = ";

// Worked out by hand. Short numbers take the one-pass route, longer ones the general one.
const AdditionsCase kAdditionsCases[] = {
    {"5.34(567)", kReduce, kReduced + "19779/3700"},
    {"1.2(93)", kReduce, kReduced + "427/330"},
    {"12.3(45)", kReduce, kReduced + "679/55"},
    {"0.(142857)", kReduce, kReduced + "1/7"},
    {"2.5", kReduce, kReduced + "5/2"},
    {"1.5(0)", kReduce, kReduced + "3/2"},
    {"2.(00)", kReduce, kReduced + "2"},
    {"0.(9)", kReduce, kReduced + "1"},
    {"3", kReduce, kReduced + "3"},
    {"0", kReduce, kReduced + "0"},
    {"-0", kReduce, kReduced + "0"},
    {"-0.5", kReduce, kReduced + "-1/2"},
    {"-5.(3)", kReduce, kReduced + "-16/3"},
    {"-0.(3)", kReduce, kReduced + "-1/3"},
    {"007.50", kReduce, kReduced + "15/2"},
    {"1.2(3)", kReduce, kReduced + "37/30"},
    {"0.1", kReduce, kReduced + "1/10"},
    {"0.1234567890123456789012", kReduce, kReduced + "308641972530864197253/2500000000000000000000"},
    {"-12345678901234567890.5(3)", kReduce, kReduced + "-185185183518518518358/15"},
    {"5.3.4", kBoth, ""},
    {"1e5", kReduce, ""},
    // The explanation follows the lowest terms; every kind of number has its own table.
    {"5.34(567)", kBoth, kReduced + "19779/3700\n\n" + expected::kExplanation534Reduced},
    // A fraction typed as such.
    {"14/24", kReduce, kReduced + "7/12"},
    {"-14/24", kReduce, kReduced + "-7/12"},
    {"6/3", kReduce, kReduced + "2"},
    {"0/5", kReduce, kReduced + "0"},
    {"14/24", kBoth,
     kReduced + "7/12\n\n"
     "Riduzione: M.C.D.(14, 24) = 2: 14 : 2 = 7 e 24 : 2 = 12, quindi 14/24 = 7/12.\n"
     "12 = 2^2 x 3: contiene il fattore 2 e anche un fattore diverso da 2 e da 5, quindi 7/12 genera un numero decimale periodico "
     "misto.\n"
     "L'antiperiodo ha tante cifre quanto vale l'esponente di 2, cioe' 2.\n"
     "Nella divisione per 12 il resto non e' mai 0, perche' 12 ha fattori diversi da 2 e da 5; i resti possibili "
     "sono solo 11 (da 1 a 11), quindi prima o poi un resto si ripete, e da li' si ripetono anche le cifre: il "
     "periodo ha 1 cifra.\n"
     "7 : 12 = 0.5833...: il periodo 3 si ripete senza fine.\n"
     "Quindi 14/24 = 0.58(3)\n"
     "Verifica: 0.58(3) = (583-58)/900 = 525/900 = 7/12"},
};

TEST(Dialogue, LowestTermsAndExplanationFollowTheFraction) {
  for (const AdditionsCase& c : kAdditionsCases) {
    SCOPED_TRACE(c.number);
    std::string expected = answer(c.number, {});
    ASSERT_FALSE(expected.empty());
    expected.insert(expected.size() - 1, c.additions);
    EXPECT_EQ(answer(c.number, c.options), expected);
  }
}

struct DecimalCase {
  std::string fraction;
  std::string integer, antiper, period;  // the component texts of the decimal
  std::string decimal_line;               // behind "Numero decimale = "
};

// Worked out by hand: long division, the shortest antiperiod and period.
const DecimalCase kDecimalCases[] = {
    {"7/12", "0", "58", "3", "7/12 = 0.58(3)"},
    {"1/3", "0", "", "3", "1/3 = 0.(3)"},
    {"1/6", "0", "1", "6", "1/6 = 0.1(6)"},
    {"1/7", "0", "", "142857", "1/7 = 0.(142857)"},
    {"22/7", "3", "", "142857", "22/7 = 3.(142857)"},
    {"5/2", "2", "5", " ", "5/2 = 2.5"},
    {"6/3", "2", " ", " ", "6/3 = 2"},
    {"9/9", "1", " ", " ", "9/9 = 1"},
    {"0/5", "0", " ", " ", "0/5 = 0"},
    {"-7/12", "-0", "58", "3", "-7/12 = -0.58(3)"},
    {"-22/7", "-3", "", "142857", "-22/7 = -3.(142857)"},
    {"-0/3", "0", " ", " ", "0/3 = 0"},
    {"+3/4", "0", "75", " ", "3/4 = 0.75"},
    {"007/012", "0", "58", "3", "7/12 = 0.58(3)"},
    {" 1/8", "0", "125", " ", "1/8 = 0.125"},
    {"19779/3700", "5", "34", "567", "19779/3700 = 5.34(567)"},
    {"1/97", "0", "",
     "010309278350515463917525773195876288659793814432989690721649484536082474226804123711340206185567",
     "1/97 = 0.(010309278350515463917525773195876288659793814432989690721649484536082474226804123711340206185567)"},
    {"123456789012345678901234567890/1", "123456789012345678901234567890", " ", " ",
     "123456789012345678901234567890/1 = 123456789012345678901234567890"},
};

TEST(Dialogue, AFractionGivesItsDecimal) {
  for (const DecimalCase& c : kDecimalCases) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(answer(c.fraction, {}), "Intero : " + c.integer + "\nAntiperiodo : " + c.antiper +
                                          "\nPeriodo : " + c.period +
                                          "\n\nNumero decimale = " + c.decimal_line + "\n");
  }
}

// Texts near a fraction that are not one keep the answer of a malformed number, and say what
// is wrong with them as an expression where they hold an operator; a zero denominator has its
// own notice.
TEST(Dialogue, NotAFraction) {
  const std::string invalid = expected::kInvalidNotice + "\n";
  const auto expression_fault = [](const std::string& reason) {
    return expected::kInvalidNotice + "\nEspressione non valida: " + reason + "\n";
  };
  const std::string zero =
      "\n\nFrazione non valida: il denominatore e' 0, e per 0 non si puo' dividere\n";
  const struct {
    std::string text, integer, antiper, period, notice;
  } cases[] = {
      {"1/", "1/", " ", " ", expression_fault("manca un numero alla fine, dopo /")},
      {"/2", "0", " ", " ", invalid},
      {"1//2", "1//2", " ", " ", expression_fault("manca un numero al carattere 3")},
      {"5/0", "5/0", " ", " ", zero},       {"-3/000", "-3/000", " ", " ", zero},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    StringConsole strings("", 1 << 20);
    EXPECT_FALSE(answer_numbers(strings.console, {c.text}));
    strings.console.flush();
    EXPECT_EQ(strings.output(), "Intero : " + c.integer + "\nAntiperiodo : " + c.antiper +
                                    "\nPeriodo : " + c.period + c.notice);
  }
}

// Past each limit the answer says so, names the limit, and is not answered in full: with limits
// shrunk, so that a few digits reach them.
TEST(Dialogue, EveryLimitSaysSo) {
  Limits limits;
  limits.period_digits = 5;
  limits.big_integer_digits = 20;
  const std::string long_denominator = "1" + std::string(24, '0') + "7";
  const std::string long_period = "0.(" + std::string(25, '3') + ")";
  const struct {
    std::string line;
    AnswerOptions options;
    std::string text;
  } cases[] = {
      {"1/7", {}, "Intero : 0\nAntiperiodo : \nPeriodo : non trovato\n\nNumero decimale = 1/7 = "
                  "non trovato: dopo 5 cifre decimali il periodo non si e' ancora chiuso\n"},
      {"1/7", kReduce, "Intero : 0\nAntiperiodo : \nPeriodo : non trovato\n\nNumero decimale = 1/7 = "
                       "non trovato: dopo 5 cifre decimali il periodo non si e' ancora chiuso" +
                           kReduced + "1/7\n"},
      {"1/" + long_denominator, kReduce,
       "Intero : non calcolato\nAntiperiodo : non calcolato\nPeriodo : non calcolato\n\nNumero decimale = 1/" +
           long_denominator + " = non calcolato: oltre le 20 cifre che questa versione divide in pochi secondi"
           "\nRidotta ai minimi termini : non calcolata, oltre le 20 cifre che questa versione riduce in pochi "
           "secondi\n"},
      {long_period, kReduce,
       "Intero : 0\nAntiperiodo : \nPeriodo : " + std::string(25, '3') + "\n\nFrazione generatrice = (" +
           std::string(25, '3') + "-0)/" + std::string(25, '9') + " = " + std::string(25, '3') + "/" +
           std::string(25, '9') +
           "\nRidotta ai minimi termini : non calcolata, oltre le 20 cifre che questa versione riduce in pochi "
           "secondi\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    StringConsole strings("", 1 << 20);
    EXPECT_FALSE(answer_numbers(strings.console, {c.line}, AnswerSetting{c.options, limits, nullptr}));
    EXPECT_EQ(strings.output(), c.text);
  }
  // Within the limits the same lines are answered in full.
  for (const std::string& line : {std::string("1/7"), long_period}) {
    StringConsole strings("", 1 << 20);
    EXPECT_TRUE(answer_numbers(strings.console, {line}, kReduce));
  }
}

// The options reach every cycle of the dialogue, and the menu follows the additions.
TEST(Dialogue, OptionsInEveryCycle) {
  StringConsole strings("0.(3)\n 2.5\nq", 1 << 20);
  run_dialogue(strings.console, kReduce);
  EXPECT_EQ(strings.output(),
            expected::cycle("0", "", "3", "(3-0)/9 = 3/9" + kReduced + "1/3") +
                expected::cycle("2", "5", " ", "(25)/10" + kReduced + "5/2"));
}

// A fraction typed at the prompt is answered in the same cycle as a number, menu and all.
TEST(Dialogue, AFractionAtThePrompt) {
  StringConsole strings("7/12\n 5/0\n 1.2(3)\nq", 3);
  run_dialogue(strings.console);
  const std::string start = expected::kInstructions + expected::kPrompt;
  EXPECT_EQ(strings.output(),
            start + "\nIntero : 0\nAntiperiodo : 58\nPeriodo : 3\n\nNumero decimale = 7/12 = 0.58(3)" +
                expected::kMenu + start +
                "\nIntero : 5/0\nAntiperiodo :  \nPeriodo :  \n\nFrazione non valida: il denominatore e' 0, e per 0 non si puo' dividere" +
                expected::kMenu + expected::cycle("1", "2", "3", "(123-12)/90 = 111/90"));
}

// What the dialogue hands a display, as marks at the places in the text where it hands them:
// [F] the formulas, [ and ] the two ends of the explanation, [S] the summary, [L] a folded line.
// The folded lines typed are kept as they are shown.
class MarkingDisplay final : public Display {
 public:
  explicit MarkingDisplay(std::string& text) : text_(text) {}
  void show_formulas(const std::vector<Formula>&, const ChainPlace&) override { text_ += "[F]"; }
  void summarize(std::string_view) override { text_ += "[S]"; }
  void begin_explanation(std::string_view) override { text_ += "["; }
  void end_explanation() override { text_ += "]"; }
  void fold_line(const FoldedLine&) override { text_ += "[L]"; }
  void fold_typed_line(const FoldedLine& line) override { typed.push_back(line.shown); }
  void begin_repeated_text() override { text_ += "<"; }
  void end_repeated_text() override { text_ += ">"; }
  std::vector<std::string> typed;

 private:
  std::string& text_;
};

class MarkedStreams final : public ByteStreams {
 public:
  explicit MarkedStreams(std::string& text, std::string input = "") : text_(text), input_(std::move(input)) {}
  long read(char* buffer, std::size_t size) override {
    const std::size_t count = input_.copy(buffer, size);
    input_.erase(0, count);
    return static_cast<long>(count);
  }
  bool write(const char* data, std::size_t size) override {
    text_.append(data, size);
    return true;
  }
  bool output_is_terminal() const override { return false; }

 private:
  std::string& text_;
  std::string input_;
};

std::string marked_answer(const std::string& number, AnswerOptions options, const Limits& limits = {}) {
  std::string text;
  {
    Console console(std::make_unique<MarkedStreams>(text));
    MarkingDisplay display(text);
    answer_numbers(console, {number}, AnswerSetting{options, limits, &display});
    console.flush();
  }
  return text;
}

// The formulas come ahead of the explanation, which is marked off from its first character to its
// last, and the summary comes last, on every route: a short number, a long one, a fraction. The
// text is the same as without a display.
TEST(Dialogue, TheExplanationMarkedForTheDisplay) {
  const std::string long_number = "0.(" + std::string(30, '3') + ")";
  for (const std::string& number : {std::string("5.34(567)"), long_number, std::string("2.5"),
                                    std::string("7/12"), std::string("6/3")}) {
    SCOPED_TRACE(number);
    for (const AnswerOptions options : {kReduce, kExplain, kBoth}) {
      std::string marked = marked_answer(number, options);
      const std::size_t record = marked.find("[F]");
      ASSERT_NE(record, std::string::npos);
      marked.erase(record, 3);
      EXPECT_EQ(marked.find("[F]"), std::string::npos);
      // The summary is handed on once the answer is whole, ahead of its last line feed.
      ASSERT_GE(marked.size(), 4u);
      EXPECT_EQ(marked.substr(marked.size() - 4), "[S]\n");
      marked.erase(marked.size() - 4, 3);
      std::string expected = answer(number, options);
      if (options.explain) {
        // The explanation's lines are parted by single line feeds, and an empty line is ahead.
        const std::size_t begin = expected.rfind("\n\n") + 2;
        ASSERT_LE(record, begin);
        expected.insert(expected.size() - 1, "]");
        expected.insert(begin, "[");
      }
      EXPECT_EQ(marked, expected);
    }
  }
}

// The instructions and the menu that every cycle writes again are marked off for the display,
// each from its first character to its last; the text is the same as without a display.
TEST(Dialogue, TheRepeatedTextsMarkedForTheDisplay) {
  std::string marked;
  {
    Console console(std::make_unique<MarkedStreams>(marked, "2.5\n 7/12\nq"));
    MarkingDisplay display(marked);
    run_dialogue(console, AnswerSetting{{}, {}, &display});
    console.flush();
  }
  for (const std::string mark : {"[F]", "[S]"}) {
    for (std::size_t at = marked.find(mark); at != std::string::npos; at = marked.find(mark)) marked.erase(at, 3);
  }
  const auto with_marks = [](std::string cycle) {
    for (const std::string& text : {expected::kInstructions, expected::kMenu}) {
      const std::size_t at = cycle.find(text);
      cycle.replace(at, text.size(), "<" + text + ">");
    }
    return cycle;
  };
  EXPECT_EQ(marked, with_marks(expected::cycle("2", "5", " ", "(25)/10")) +
                        with_marks(expected::kInstructions + expected::kPrompt +
                                   "\nIntero : 0\nAntiperiodo : 58\nPeriodo : 3\n\nNumero decimale = 7/12 = 0.58(3)" +
                                   expected::kMenu));
}

// A line with more digits than the display lays out whole is folded at its end, ahead of its line
// feed, once its text has gone out; the last line of the answer too, which ends behind it.
TEST(Dialogue, LongLinesFoldedForTheDisplay) {
  Limits limits;
  limits.folded_digits = 6;
  // 1234567890 x (10^10 + 1) over (10^10 - 1) x (10^10 + 1), and 9 divides 1234567890 and 10^10 - 1.
  EXPECT_EQ(marked_answer("0.(12345678901234567890)", kReduce, limits),
            "Intero : 0\nAntiperiodo : \nPeriodo : 12345678901234567890[L]\n\n"
            "Frazione generatrice = (12345678901234567890-0)/99999999999999999999 = "
            "12345678901234567890/99999999999999999999[L]\n"
            "Ridotta ai minimi termini = 137174210/1111111111[L][F][S]\n");
  // Six digits are laid out whole.
  EXPECT_EQ(marked_answer("1/7", kPlain, limits),
            "Intero : 0\nAntiperiodo : \nPeriodo : 142857\n\nNumero decimale = 1/7 = 0.(142857)[L][F][S]\n");
}

// The line typed, which the display shows behind the prompt, is folded as it was typed, before its
// digits are joined for the answer.
TEST(Dialogue, ALongLineTypedIsFoldedForTheDisplay) {
  Limits limits;
  limits.folded_digits = 20;
  std::string text;
  MarkingDisplay display(text);
  {
    Console console(std::make_unique<MarkedStreams>(text, "0.(1234567890123456789012345678900)\n1.5\nx"));
    run_dialogue(console, AnswerSetting{kPlain, limits, &display});
    console.flush();
  }
  EXPECT_EQ(display.typed,
            std::vector<std::string>{"numero ? 0.(123456789…2345678900) (32 cifre in tutto)"});
}

}  // namespace
