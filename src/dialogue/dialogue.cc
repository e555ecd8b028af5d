#include "dialogue/dialogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/fraction.h"
#include "conversion/short_fraction.h"
#include "conversion/split.h"
#include "dialogue/short_text.h"

namespace {

// The instructions, and the empty line ahead of the prompt. The prompt is a text of its own, for
// the line editor to show and to redraw.
constexpr std::string_view kInstructions =
    "\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica"
    "\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo\n\n";

constexpr std::string_view kPrompt = "numero ? ";

constexpr std::string_view kMenu =
    "\n\n*   Space   *         Altro numero\n"
    "*   Altro tasto   *     Fine\n";

// What stands in place of the fraction line when the number text is malformed: a fraction of
// its characters would equal nothing that was typed.
constexpr std::string_view kInvalidNotice =
    "\n\nNumero non valido: usare cifre, il . decimale e ( ) per la parte periodica";

constexpr int kSpaceKey = 32;

static_assert(ShortText::kRoom <= Console::kLeastOutputSize, "a short answer fits any console");

template <typename Out>
void write_value(Out& out, DecimalView value) {
  if (value.negative) out.write("-");
  out.write(is_zero(value) ? std::string_view("0") : value.digits);
}

void write_value(ShortText& out, bool negative, std::uint64_t magnitude) {
  if (negative && magnitude > 0) out.write("-");
  out.write_number(magnitude);
}

template <typename Out>
void write_denominator(Out& out, Denominator denominator) {
  if (denominator.nines > 0) {
    out.write_repeated('9', denominator.nines);
  } else {
    out.write("1");
  }
  out.write_repeated('0', denominator.zeros);
}

// The numbers of a fraction line, from the values of any length...
struct LongNumbers {
  const Fraction& fraction;
  bool has_period() const { return fraction.has_period; }
  Denominator denominator() const { return fraction.val_denom; }
  template <typename Out>
  void whole(Out& out) const { write_value(out, fraction.val_tutto); }
  template <typename Out>
  void head(Out& out) const { write_value(out, fraction.val_sott); }
  template <typename Out>
  void numerator(Out& out) const {
    difference(fraction.val_tutto, fraction.val_sott,
               [&out](std::string_view piece) { out.write(piece); });
  }
};

// ... and from those in machine words.
struct ShortNumbers {
  const ShortFraction& fraction;
  bool has_period() const { return fraction.has_period; }
  Denominator denominator() const { return fraction.val_denom; }
  void whole(ShortText& out) const { write_value(out, fraction.negative, fraction.val_tutto); }
  void head(ShortText& out) const { write_value(out, fraction.negative, fraction.val_sott); }
  void numerator(ShortText& out) const {
    write_value(out, fraction.negative, fraction.val_tutto - fraction.val_sott);
  }
};

template <typename Out>
void write_components(Out& out, std::string_view integer, std::string_view antiper,
                      std::string_view period) {
  out.write("Intero : ");
  out.write(integer);
  out.write("\nAntiperiodo : ");
  out.write(antiper);
  out.write("\nPeriodo : ");
  out.write(period);
}

// "Frazione generatrice = (T-S)/D = N/D" with a period, "Frazione generatrice = (S)/D" without,
// behind two line feeds and with none at the end. Without a period the numerator is the integer
// and antiperiod digits alone, which also holds for a period of zeros: 1.5(0) is (15)/10.
template <typename Out, typename Numbers>
void write_fraction_line(Out& out, const Numbers& numbers) {
  out.write("\n\nFrazione generatrice = (");
  if (numbers.has_period()) {
    numbers.whole(out);
    out.write("-");
    numbers.head(out);
    out.write(")/");
    write_denominator(out, numbers.denominator());
    out.write(" = ");
    numbers.numerator(out);
  } else {
    numbers.head(out);
    out.write(")");
  }
  out.write("/");
  write_denominator(out, numbers.denominator());
}

}  // namespace

bool write_answer(Console& console, LineText line) {
  const std::string_view ins = number_text(line.view());
  // A short number whose digits fit in machine words is answered in one piece of text.
  if (ins.size() <= ShortText::kLongestNumber) {
    if (const std::optional<ShortNumber> number = read_short_number(ins)) {
      ShortText text(console.claim(ShortText::kRoom));
      write_components(text, number->integer, number->antiper, number->period);
      write_fraction_line(text, ShortNumbers{number->fraction});
      console.commit(text.size());
      return true;
    }
  }
  const std::string_view integer = intero(ins);
  const std::string_view antiper = antiperiodo(ins);
  const std::string_view period = periodo(ins);
  const bool well_formed = is_well_formed(ins);
  write_components(console, integer, antiper, period);
  if (well_formed) {
    // The component lines are out: the digits may now be joined in the line itself.
    write_fraction_line(console, LongNumbers{fraction_in_place(line.data, ins.size())});
  } else {
    console.write(kInvalidNotice);
  }
  return well_formed;
}

void run_dialogue(Console& console) {
  LineText line;
  for (;;) {
    console.write(kInstructions);
    if (!console.read_line(kPrompt, line)) {
      // Input is over: end the prompt's line and stop.
      console.write("\n");
      return;
    }
    console.write("\n");
    write_answer(console, line);
    console.write(kMenu);
    if (console.read_key() != kSpaceKey) return;
  }
}

bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers) {
  bool all_well_formed = true;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) console.write("\n");
    // The same line as the dialogue would read: without carriage returns.
    std::string line(numbers[i]);
    line.resize(drop_carriage_returns(&line[0], line.size()));
    all_well_formed = write_answer(console, {&line[0], line.size()}) && all_well_formed;
    console.write("\n");
  }
  return all_well_formed;
}
