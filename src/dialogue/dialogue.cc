#include "dialogue/dialogue.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/fraction.h"
#include "conversion/split.h"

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

void write_value(Console& console, DecimalView value) {
  if (value.negative) console.write("-");
  console.write(is_zero(value) ? std::string_view("0") : value.digits);
}

void write_denominator(Console& console, Denominator denominator) {
  if (denominator.nines > 0) {
    console.write_repeated('9', denominator.nines);
  } else {
    console.write("1");
  }
  console.write_repeated('0', denominator.zeros);
}

// "Frazione generatrice = (T-S)/D = N/D" with a period, "Frazione generatrice = (S)/D" without,
// behind two line feeds and with none at the end. Without a period the numerator is the integer
// and antiperiod digits alone, which also holds for a period of zeros: 1.5(0) is (15)/10.
void write_fraction_line(Console& console, const Fraction& fraction) {
  console.write("\n\nFrazione generatrice = (");
  if (fraction.has_period) {
    write_value(console, fraction.val_tutto);
    console.write("-");
    write_value(console, fraction.val_sott);
    console.write(")/");
    write_denominator(console, fraction.val_denom);
    console.write(" = ");
    difference(fraction.val_tutto, fraction.val_sott,
               [&console](std::string_view piece) { console.write(piece); });
  } else {
    write_value(console, fraction.val_sott);
    console.write(")");
  }
  console.write("/");
  write_denominator(console, fraction.val_denom);
}

}  // namespace

bool write_answer(Console& console, LineText line) {
  const std::string_view ins = number_text(line.view());
  const std::string_view integer = intero(ins);
  const std::string_view antiper = antiperiodo(ins);
  const std::string_view period = periodo(ins);

  console.write("Intero : ");
  console.write(integer);
  console.write("\nAntiperiodo : ");
  console.write(antiper);
  console.write("\nPeriodo : ");
  console.write(period);
  const bool well_formed = is_well_formed(ins);
  if (well_formed) {
    // The component lines are out: the digits may now be joined in the line itself.
    write_fraction_line(console, fraction_in_place(line.data, ins.size()));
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
    std::string line(numbers[i]);
    all_well_formed = write_answer(console, {&line[0], line.size()}) && all_well_formed;
    console.write("\n");
  }
  return all_well_formed;
}
