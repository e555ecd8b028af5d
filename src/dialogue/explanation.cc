#include "dialogue/explanation.h"

#include <cstdint>
#include <string_view>

#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"

namespace {

// What the explanation needs of a well-formed number, from its shape as typed.
struct NumberOutline {
  // The number text without its leading blanks, when it has at most `Limits::told_characters`
  // characters; empty for a longer one, whose explanation speaks of how many digits it has
  // instead.
  std::string text;
  // The same without its sign ("+" or "-"), and without its period: the number as the reason is
  // told, and the digits ahead of the period. Both are empty with `text`.
  std::string bare;
  std::string plain;
  // The value of the digits ahead of the period, as written: `plain` without a "." at its end,
  // and "0" when it has no digit at all (".(0)", "-.()").
  std::string value;
  bool negative = false;      // a "-" stands ahead of the digits
  bool has_point = false;     // the text holds a "."
  bool has_opening = false;   // the text holds a "("
  bool has_period = false;    // the period has a value other than 0
  std::size_t antiper_size = 0;
  std::size_t period_size = 0;  // the period's digits as typed
};

// "1 cifra", "7 cifre".
std::string digits_phrase(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " cifra" : " cifre");
}

// A value that is subtracted, in parentheses when it has a sign.
std::string operand(std::string text) {
  return !text.empty() && text[0] == '-' ? "(" + text + ")" : text;
}

std::string one_and_zeros(std::size_t zeros) { return "1" + std::string(zeros, '0'); }


std::string reduced_line(const LowestTerms& reduced, std::size_t longest_divisor) {
  if (reduced.numerator == "0") return "Ridotta: il numeratore e' 0, quindi la frazione vale 0.";
  if (reduced.divisor == "1") {
    return "Ridotta: numeratore e denominatore sono primi tra loro (il loro massimo comune "
           "divisore e' 1), quindi la frazione e' gia' ai minimi termini.";
  }
  const std::string divisor = reduced.divisor.size() <= longest_divisor
                                  ? reduced.divisor
                                  : "un numero di " + digits_phrase(reduced.divisor.size());
  return "Ridotta: numeratore e denominatore divisi per " + divisor +
         ", il loro massimo comune divisore.";
}

// What a period that is typed but has no value is called: "il periodo 0", "le parentesi vuote".
std::string empty_period(std::string_view period) {
  return period.empty() ? "le parentesi vuote" : "il periodo " + std::string(period);
}

// The denominator's line, with its value when it is told.
std::string denominator_line(const NumberOutline& number, const std::string& value,
                             std::string_view period) {
  const std::string head = "Denominatore: " + (value.empty() ? "" : value + ", ");
  if (number.has_period) {
    std::string line = head + "un 9 per ogni cifra del periodo (" + digits_phrase(number.period_size) + ") ";
    if (number.antiper_size == 0) return line + "e nessuno 0, perche' non c'e' antiperiodo.";
    return line + "seguito da uno 0 per ogni cifra dell'antiperiodo (" +
           digits_phrase(number.antiper_size) + ").";
  }
  const std::string besides = number.has_opening ? ", senza contare " + empty_period(period) : "";
  if (number.antiper_size == 0) {
    return "Denominatore: 1, perche' non ci sono cifre dopo il punto" + besides + ".";
  }
  return head + "un 1 seguito da uno 0 per ogni cifra dopo il punto" + besides + " (" +
         digits_phrase(number.antiper_size) + ").";
}

// A number without a period, short enough to repeat its digits.
std::string told_without_period(const NumberOutline& number, const Fraction& fraction,
                                std::string_view period) {
  const std::string& x = number.text;
  const std::string s = signed_text(fraction.val_sott);
  const std::string d = denominator_text(fraction.val_denom);
  std::string lines = "Numeratore: " + s;
  if (number.has_opening) {
    lines += ", il numero scritto senza il punto, dopo aver tolto " + empty_period(period) + ".";
  } else if (number.has_point) {
    lines += ", il numero scritto con tutte le cifre, senza il punto.";
  } else {
    lines += ", il numero stesso.";
  }
  lines += "\n" + denominator_line(number, d, period) + "\nInfatti: ";
  const std::string& plain = number.plain;
  if (number.has_opening) {
    const std::string& value = number.value;
    lines += period.empty() ? "le parentesi vuote non aggiungono cifre: " + x + " = " + value + ", e "
                            : "un periodo fatto solo di 0 non cambia il numero: " + x + " = " + plain +
                                  "000... = " + value + ", e ";
  }
  if (number.antiper_size == 0) return lines + "un numero intero e' uguale a se stesso diviso per 1.";
  lines += plain + " x " + one_and_zeros(number.antiper_size) + " = " + s;
  return lines + (number.has_opening ? "." : ", quindi " + plain + " = " + s + "/" + d + ".");
}

// A number with a period, short enough to repeat its digits. The reason is told without the
// sign, as it is taught, and the sign put back at the end.
std::string told_with_period(const NumberOutline& number, const Fraction& fraction,
                             std::string_view period) {
  const std::string& x = number.text;
  const std::string d = denominator_text(fraction.val_denom);
  const std::string t = signed_text(fraction.val_tutto);
  const std::string s = signed_text(fraction.val_sott);
  std::string n;
  write_numerator(fraction, [&n](std::string_view piece) { n += piece; });
  const std::string& bare = number.bare;
  const std::string p = "(" + std::string(period) + ")";
  const std::string shifted = one_and_zeros(number.antiper_size + number.period_size);
  const std::string t_bare = magnitude_text(fraction.val_tutto);
  const std::string s_bare = magnitude_text(fraction.val_sott);
  std::string lines = "Numeratore: " + t + " - " + operand(s) +
                      ", il numero scritto con tutte le cifre, senza punto ne' parentesi, meno "
                      "quello scritto con le cifre prima del periodo.\n" +
                      denominator_line(number, d, period) + "\nInfatti";
  if (number.negative) lines += ", senza il segno";
  lines += ": " + bare + " x " + shifted + " = " + t_bare + "." + p;
  std::string factor;
  if (number.antiper_size > 0) {
    const std::string kept = one_and_zeros(number.antiper_size);
    lines += " e " + bare + " x " + kept + " = " + s_bare + "." + p +
             ". I due risultati hanno lo stesso periodo";
    factor = "(" + shifted + " - " + kept + ")";
  } else {
    lines += ". " + t_bare + "." + p + " e " + bare + " hanno lo stesso periodo";
    factor = "(" + shifted + " - 1)";
  }
  lines += ", che nella sottrazione si cancella: " + factor + " x " + bare + " = " + t_bare + " - " +
           s_bare + ", cioe' " + d + " x " + bare + " = " + (number.negative ? n.substr(1) : n);
  return lines + (number.negative ? "; con il segno, " + x + " = " + n + "/" + d + "." : ".");
}

// A number too long to repeat: the same steps, by the number of digits.
std::string told_by_counts(const NumberOutline& number) {
  if (!number.has_period) {
    std::string lines = "Numeratore: il numero scritto con tutte le cifre, senza il punto";
    lines += number.has_opening ? ", dopo aver tolto il periodo che vale 0.\n" : ".\n";
    lines += denominator_line(number, "", "fatto di soli 0") + "\nInfatti: ";
    if (number.has_opening) lines += "un periodo fatto solo di 0 non cambia il numero, e ";
    return lines + "il numero per un 1 seguito da " + std::to_string(number.antiper_size) +
           " zeri (le cifre dopo il punto) e' il numeratore.";
  }
  std::string lines =
      "Numeratore: il numero scritto con tutte le cifre, senza punto ne' parentesi, meno quello "
      "scritto con le cifre prima del periodo.\n" +
      denominator_line(number, "", "") + "\nInfatti: moltiplicando il numero per un 1 seguito da " +
      std::to_string(number.antiper_size + number.period_size) + " zeri (";
  if (number.antiper_size > 0) {
    lines += std::to_string(number.antiper_size) + " + " + std::to_string(number.period_size) +
             ", le cifre di antiperiodo e periodo) e per un 1 seguito da " +
             std::to_string(number.antiper_size) + " zeri si ottengono due numeri";
  } else {
    lines += "le cifre del periodo) si ottiene un numero";
  }
  return lines + " con lo stesso periodo" + (number.antiper_size > 0 ? "" : " del numero") +
         ", che nella sottrazione si cancella: cosi' il numero moltiplicato per il denominatore "
         "da' il numeratore.";
}

// How often a factor appears: "non compare mai", "compare 1 volta", "compare 2 volte".
std::string appears(int count) {
  if (count == 0) return "non compare mai";
  return "compare " + (count == 1 ? std::string("1 volta") : std::to_string(count) + " volte");
}

// Digits that are shown when they are few, and counted always.
std::string shown_digits(const std::string& digits, std::size_t longest) {
  return digits_phrase(digits.size()) + (digits.size() <= longest ? ", " + digits : "");
}

std::string decimal_explanation(const Answer& answer) {
  const DecimalAnswer& typed = *answer.decimal;
  const DecimalExpansion& decimal = typed.expansion;
  const LowestTerms* reduced = answer.reduction == Reduction::kFound ? &*answer.reduced : nullptr;
  const std::size_t longest = answer.limits.told_characters;
  const bool closed = decimal.end == ExpansionEnd::kProved;
  const bool ends = closed && decimal.period.empty();
  const std::string period =
      closed ? "il periodo ha " + shown_digits(decimal.period, longest) + "."
             : "qui il periodo non si e' chiuso entro le " +
                   std::to_string(decimal.antiperiod.size() + decimal.period.size()) +
                   " cifre calcolate.";
  if (decimal.end == ExpansionEnd::kSizeLimit) {
    return "Semplificazione e divisione: non calcolate, perche' numeratore e denominatore sono "
           "troppo lunghi per questa versione.";
  }
  const std::string sign = typed.negative ? "-" : "";
  const bool told_with_digits = reduced != nullptr && typed.reduced_word != 0 &&
                                typed.numerator.size() + typed.denominator.size() <= longest;
  if (!told_with_digits) {
    const std::string lines =
        "Semplificazione: numeratore e denominatore si riducono ai minimi termini, poi si divide il "
        "numeratore per il denominatore.\n" +
        std::string(ends ? "Cifre decimali: sono tante" : "Antiperiodo: ha tante cifre") +
        " quante ne indica il maggiore tra quante volte il fattore 2 e quante volte il fattore 5 "
        "compaiono nel denominatore ridotto (" + digits_phrase(decimal.antiperiod.size()) + ").\n";
    if (ends) return lines + "Periodo: nessuno, perche' tolti i fattori 2 e 5 dal denominatore ridotto resta 1.";
    return lines + "Periodo: la divisione non finisce mai; i resti sono numeri minori del denominatore, "
                   "quindi prima o poi un resto si ripete e da quel punto si ripetono anche le cifre: " +
           period;
  }
  const std::string& n = reduced->numerator;
  const std::string& d = reduced->denominator;
  std::string lines = "Semplificazione: " + sign + std::string(typed.numerator) + "/" +
                      std::string(typed.denominator);
  lines += reduced->divisor == "1"
               ? " e' gia' ridotta ai minimi termini."
               : " = " + sign + n + "/" + d + " (numeratore e denominatore divisi per " +
                     reduced->divisor + ", il loro M.C.D.).";
  if (d == "1") {
    return lines + "\nIl denominatore e' 1: la frazione e' il numero intero " + sign + n +
           ", senza cifre decimali.";
  }
  lines += " Si calcola " + n + " : " + d +
           (typed.negative ? " e alla fine si mette il segno meno davanti al risultato." : ".");
  const std::uint64_t rest = typed.reduced_rest;
  const int twos = typed.twos;
  const int fives = typed.fives;
  if (twos == 0 && fives == 0) {
    lines += "\nAntiperiodo: il denominatore " + d + " non contiene i fattori 2 e 5, quindi non c'e' "
             "antiperiodo.";
  } else {
    lines += "\n" + std::string(ends ? "Cifre decimali" : "Antiperiodo") + ": nel denominatore " + d +
             " il fattore 2 " + appears(twos) + " e il fattore 5 " + appears(fives) + "; " +
             (ends ? "le cifre dopo il punto sono tante" : "l'antiperiodo ha tante cifre") +
             " quante ne indica il maggiore tra " + std::to_string(twos) + " e " +
             std::to_string(fives) + ": " + shown_digits(decimal.antiperiod, longest) + ".";
  }
  if (rest == 1) {
    return lines + "\nPeriodo: tolti i fattori 2 e 5 dal denominatore resta 1, quindi la divisione "
                   "finisce: il numero e' un decimale limitato, senza periodo.";
  }
  lines += twos == 0 && fives == 0
               ? "\nPeriodo: il denominatore " + d + " non e' 1, quindi la divisione non finisce mai."
               : "\nPeriodo: tolti i fattori 2 e 5 dal denominatore resta " + std::to_string(rest) +
                     " (non 1), quindi la divisione non finisce mai.";
  return lines + " I resti della divisione per " + d + " sono numeri da 1 a " +
         std::to_string(typed.reduced_word - 1) +
         ", quindi prima o poi un resto si ripete e da quel punto si ripetono anche le cifre: " +
         period;
}

std::string number_explanation(const Answer& answer) {
  const NumberShape& shape = answer.input.shape;
  const Fraction& fraction = answer.number.fraction;
  NumberOutline number;
  number.negative = shape.negative;
  number.has_point = shape.dot != NumberShape::kAbsent;
  number.has_opening = shape.open != NumberShape::kAbsent;
  number.has_period = fraction.has_period;
  number.antiper_size = number.has_point ? fraction.antiper.size() : 0;
  number.period_size = number.has_opening ? fraction.period.size() : 0;
  std::string lines;
  if (shape.size - shape.start > answer.limits.told_characters) {
    lines = told_by_counts(number);
  } else {
    // The number as typed, behind its leading blanks: the text ahead of the "." stands as it was,
    // and the digits behind it are the components'.
    const std::string_view integer = answer.number.typed_integer;
    const bool has_sign = shape.integer_digits > shape.start;
    number.plain = std::string(integer);
    if (number.has_point) number.plain += "." + std::string(fraction.antiper);
    number.text = number.plain;
    // A period typed without its ")" is told closed, as it was read.
    if (number.has_opening) number.text += "(" + std::string(fraction.period) + ")";
    const bool has_digits = integer.size() > (has_sign ? 1 : 0) || !fraction.antiper.empty();
    number.value = number.plain;
    if (number.value.back() == '.') number.value.pop_back();
    if (!has_digits) number.value = "0";
    number.bare = number.text.substr(has_sign ? 1 : 0);
    const std::string_view period = number.has_opening ? fraction.period : kVuoto;
    lines = number.has_period ? told_with_period(number, fraction, period)
                              : told_without_period(number, fraction, period);
  }
  if (answer.reduction == Reduction::kFound) {
    lines += "\n" + reduced_line(*answer.reduced, answer.limits.told_characters);
  }
  return lines;
}

}  // namespace

std::string explanation_of(const Answer& answer) {
  return answer.kind() == InputKind::kFraction ? decimal_explanation(answer) : number_explanation(answer);
}
