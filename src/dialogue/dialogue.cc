#include "dialogue/dialogue.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/big_integer.h"
#include "conversion/decimal_expansion.h"
#include "conversion/digits.h"
#include "conversion/fraction.h"
#include "conversion/fraction_text.h"
#include "conversion/lowest_terms.h"
#include "conversion/short_fraction.h"
#include "conversion/split.h"
#include "dialogue/explanation.h"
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

// What stands in place of the decimal when a fraction's denominator is 0.
constexpr std::string_view kZeroDenominatorNotice =
    "\n\nFrazione non valida: il denominatore e' 0, e per 0 non si puo' dividere";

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

// The answer to a short number gathered in the `size` bytes at `room`: its length, or 0 when it
// did not fit. Compiled in one piece, so that the text's length and room stay in registers rather
// than being read back from memory after every byte stored.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
std::size_t gather_short_answer(char* room, std::size_t size, const ShortNumber& number) {
  ShortText text(room, size);
  write_components(text, number.integer, number.antiper, number.period);
  write_fraction_line(text, ShortNumbers{number.fraction});
  return text.fits() ? text.size() : 0;
}

// The numerator of a fraction in lowest terms with its sign: none on a zero.
std::string signed_numerator(bool negative, const LowestTerms& reduced) {
  return (negative && reduced.numerator != "0" ? "-" : "") + reduced.numerator;
}

// The fraction's numbers, each a text of its own, for the console's display where it has one
// that sets the answer to a number text of `size` characters. No number is longer than the
// text and a sign.
template <typename Numbers>
void show_fraction(Console& console, const Numbers& numbers, std::size_t size,
                   const std::optional<LowestTerms>& reduced, bool negative) {
  if (size > console.longest_math_number()) return;
  std::string room(4 * (size + 2) + ShortText::kRoom, '\0');
  ShortText out(&room[0], room.size());
  std::size_t start = 0;
  const auto next = [&] {
    const std::string_view piece(room.data() + start, out.size() - start);
    start = out.size();
    return piece;
  };
  FractionNumbers shown;
  if (numbers.has_period()) numbers.whole(out);
  shown.whole = next();
  numbers.head(out);
  shown.head = next();
  if (numbers.has_period()) numbers.numerator(out);
  shown.numerator = next();
  write_denominator(out, numbers.denominator());
  shown.denominator = next();
  std::string reduced_numerator;
  if (reduced) {
    reduced_numerator = signed_numerator(negative, *reduced);
    shown.reduced_numerator = reduced_numerator;
    shown.reduced_denominator = reduced->denominator;
  }
  console.show_fraction(shown);
}

// What the lowest terms and the explanation take of a well-formed number's fraction.
struct FractionTerms {
  bool negative = false;       // the numerator's sign
  std::string numerator;       // its magnitude
  std::string_view period;     // the period's digits, when there is one
  Denominator denominator;
};

NumberOutline outline_of(std::string_view ins, std::string_view antiper, std::string_view period,
                         bool has_period) {
  NumberOutline outline;
  const std::size_t first = skip_white_space(ins, 0);
  if (ins.size() - first <= kLongestTold) outline.text = ins.substr(first);
  outline.negative = first < ins.size() && ins[first] == '-';
  // In a well-formed number a "(" comes only behind the ".".
  outline.has_point = ins.find('.') != std::string_view::npos;
  outline.has_opening = outline.has_point && ins.find('(') != std::string_view::npos;
  outline.has_period = has_period;
  outline.antiper_size = outline.has_point ? antiper.size() : 0;
  outline.period_size = outline.has_opening ? period.size() : 0;
  return outline;
}

// The line under the fraction with -r, in place of the fraction in lowest terms when this build
// cannot reduce one so long in a few seconds.
void write_reduced_line(Console& console, bool negative, const std::optional<LowestTerms>& reduced) {
  if (!reduced) {
    console.write("\nRidotta ai minimi termini : non calcolata, oltre le ");
    console.write(std::to_string(kBigIntegerMostDigits));
    console.write(" cifre che questa versione riduce in pochi secondi");
    return;
  }
  console.write("\nRidotta ai minimi termini = ");
  console.write(signed_numerator(negative, *reduced));
  if (reduced->denominator != "1") {
    console.write("/");
    console.write(reduced->denominator);
  }
}

// The line below the fraction with -r; the fraction in lowest terms, where it was found.
std::optional<LowestTerms> write_reduced(Console& console, const FractionTerms& terms,
                                         AnswerOptions options) {
  if (!options.reduce) return std::nullopt;
  std::optional<LowestTerms> reduced = lowest_terms(terms.numerator, terms.period, terms.denominator);
  write_reduced_line(console, terms.negative, reduced);
  return reduced;
}

// The explanation of -s, behind an empty line, marked off for a display that folds it.
void write_explanation(Console& console, std::string_view lines) {
  console.write("\n\n");
  console.begin_explanation();
  console.write(lines);
  console.end_explanation();
}

// The value of a text of digits as it is shown: no leading zeros, "0" for zero.
std::string_view shown_value(std::string_view digits) {
  const std::string_view value = without_leading_zeros(digits);
  return value.empty() ? "0" : value;
}

// The answer to a fraction typed as such: the components of the decimal it equals and that
// decimal in the program's own notation, so that typing it back gives the fraction again.
bool write_decimal_answer(Console& console, std::string_view ins, const FractionText& typed,
                          AnswerOptions options) {
  const std::string_view numerator = shown_value(typed.numerator);
  const std::string_view denominator = shown_value(typed.denominator);
  const DecimalExpansion decimal = decimal_expansion(numerator, denominator);
  const bool negative = typed.negative && numerator != "0";
  const std::string sign = negative ? "-" : "";
  std::string text = sign + decimal.integer;
  switch (decimal.end) {
    case ExpansionEnd::kZeroDenominator:
      write_components(console, intero(ins), antiperiodo(ins), periodo(ins));
      console.write(kZeroDenominatorNotice);
      return false;
    case ExpansionEnd::kProved:
      if (!decimal.antiperiod.empty() || !decimal.period.empty()) text += "." + decimal.antiperiod;
      if (!decimal.period.empty()) text += "(" + decimal.period + ")";
      write_components(console, intero(text), antiperiodo(text), periodo(text));
      break;
    case ExpansionEnd::kDigitLimit:
      write_components(console, intero(text), decimal.antiperiod, "non trovato");
      text = "non trovato: dopo " + std::to_string(decimal.antiperiod.size() + decimal.period.size()) +
             " cifre decimali il periodo non si e' ancora chiuso";
      break;
    case ExpansionEnd::kSizeLimit:
      write_components(console, "non calcolato", "non calcolato", "non calcolato");
      text = "non calcolato: oltre le " + std::to_string(kBigIntegerMostDigits) +
             " cifre che questa versione divide in pochi secondi";
      break;
  }
  console.write("\n\nNumero decimale = ");
  console.write(sign);
  console.write(numerator);
  console.write("/");
  console.write(denominator);
  console.write(" = ");
  console.write(text);
  std::optional<LowestTerms> reduced;
  if (options.reduce || options.explain) reduced = lowest_terms_of(numerator, denominator);
  if (options.reduce) write_reduced_line(console, negative, reduced);
  if (decimal.end == ExpansionEnd::kProved && text.size() <= console.longest_math_number()) {
    const std::string integer = sign + decimal.integer;
    const std::string shown_numerator = sign + std::string(numerator);
    const bool reduced_shown = options.reduce && reduced;
    const std::string reduced_numerator = reduced_shown ? signed_numerator(negative, *reduced) : "";
    console.show_decimal({shown_numerator, denominator, integer, decimal.antiperiod, decimal.period,
                          reduced_numerator,
                          reduced_shown ? std::string_view(reduced->denominator) : std::string_view()});
  }
  if (options.explain) {
    write_explanation(console, decimal_explanation({negative, numerator, denominator},
                                                   reduced ? &*reduced : nullptr, decimal));
  }
  return true;
}

}  // namespace

bool write_answer(Console& console, LineText line, AnswerOptions options) {
  const std::string_view ins = number_text(line.view());
  const NumberShape shape = read_shape(ins);
  const bool additions = options.reduce || options.explain;
  // A short number whose digits fit in machine words is answered in one piece of text.
  if (ins.size() <= ShortText::kLongestNumber) {
    ShortNumber number;
    if (read_short_number(ins, shape, number)) {
      // An answer that did not fit has not been handed on: the general route gives it.
      const std::size_t size =
          gather_short_answer(console.claim(ShortText::kRoom), ShortText::kRoom, number);
      if (size > 0) {
        console.commit(size);
        FractionTerms terms;
        std::optional<LowestTerms> reduced;
        const ShortFraction& fraction = number.fraction;
        if (additions) {
          const std::uint64_t magnitude =
              fraction.has_period ? fraction.val_tutto - fraction.val_sott : fraction.val_sott;
          terms = {fraction.negative && magnitude > 0, std::to_string(magnitude),
                   fraction.has_period ? number.period : std::string_view(), fraction.val_denom};
          reduced = write_reduced(console, terms, options);
        }
        show_fraction(console, ShortNumbers{fraction}, ins.size(), reduced, terms.negative);
        if (options.explain) {
          const NumberOutline outline =
              outline_of(ins, number.antiper, number.period, fraction.has_period);
          write_explanation(console, explanation(outline, reduced ? &*reduced : nullptr));
        }
        return true;
      }
    }
  }
  if (!shape.well_formed) {
    if (const std::optional<FractionText> fraction = read_fraction_text(ins)) {
      return write_decimal_answer(console, ins, *fraction, options);
    }
  }
  const std::string_view antiper = antiperiodo(ins, shape);
  const std::string_view period = periodo(ins, shape);
  write_components(console, intero(ins, shape), antiper, period);
  if (!shape.well_formed) {
    console.write(kInvalidNotice);
    return false;
  }
  NumberOutline outline;
  if (options.explain) outline = outline_of(ins, antiper, period, has_period(period));
  // The component lines are out: the digits may now be joined in the line itself.
  const Fraction fraction = fraction_in_place(line.data, shape);
  write_fraction_line(console, LongNumbers{fraction});
  FractionTerms terms;
  std::optional<LowestTerms> reduced;
  if (additions) {
    terms.denominator = fraction.val_denom;
    if (fraction.has_period) {
      difference(fraction.val_tutto, fraction.val_sott,
                 [&terms](std::string_view piece) { terms.numerator += piece; });
      terms.negative = !terms.numerator.empty() && terms.numerator[0] == '-';
      if (terms.negative) terms.numerator.erase(0, 1);
      terms.period = fraction.tutto.substr(fraction.tutto.size() - fraction.val_denom.nines);
    } else {
      terms.negative = fraction.val_sott.negative;
      terms.numerator = std::string(fraction.val_sott.digits);
    }
    reduced = write_reduced(console, terms, options);
  }
  show_fraction(console, LongNumbers{fraction}, ins.size(), reduced, terms.negative);
  if (options.explain) write_explanation(console, explanation(outline, reduced ? &*reduced : nullptr));
  return true;
}

void run_dialogue(Console& console, AnswerOptions options) {
  LineText line;
  for (;;) {
    console.write(kInstructions);
    if (!console.read_line(kPrompt, line)) {
      // Input is over: end the prompt's line and stop.
      console.write("\n");
      return;
    }
    console.write("\n");
    write_answer(console, line, options);
    console.write(kMenu);
    if (console.read_key() != kSpaceKey) return;
  }
}

bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers,
                    AnswerOptions options) {
  bool all_well_formed = true;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) console.write("\n");
    // The same line as the dialogue would read: without carriage returns.
    std::string line(numbers[i]);
    line.resize(drop_carriage_returns(&line[0], line.size()));
    all_well_formed = write_answer(console, {&line[0], line.size()}, options) && all_well_formed;
    console.write("\n");
  }
  return all_well_formed;
}
