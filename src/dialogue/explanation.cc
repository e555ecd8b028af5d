#include "dialogue/explanation.h"

#include <string_view>

#include "conversion/decimal.h"
#include "conversion/fraction.h"
#include "conversion/split.h"

namespace {

// A divisor longer than this is spoken of by its number of digits.
constexpr std::size_t kLongestDivisor = 40;

std::string digits_count(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " cifra" : " cifre");
}

std::string magnitude(DecimalView value) {
  return is_zero(value) ? "0" : std::string(value.digits);
}

std::string signed_value(DecimalView value) { return (value.negative ? "-" : "") + magnitude(value); }

// A value that is subtracted or multiplied, in parentheses when it has a sign.
std::string operand(std::string text) {
  return !text.empty() && (text[0] == '-' || text[0] == '+') ? "(" + text + ")" : text;
}

std::string one_and_zeros(std::size_t zeros) { return "1" + std::string(zeros, '0'); }

std::string denominator_digits(Denominator denominator) {
  const std::string head = denominator.nines > 0 ? std::string(denominator.nines, '9') : "1";
  return head + std::string(denominator.zeros, '0');
}

std::string reduced_line(const LowestTerms& reduced) {
  if (reduced.numerator == "0") return "Ridotta: il numeratore e' 0, quindi la frazione vale 0.";
  if (reduced.divisor == "1") {
    return "Ridotta: numeratore e denominatore non hanno divisori comuni oltre 1, quindi la "
           "frazione e' gia' ai minimi termini.";
  }
  const std::string divisor = reduced.divisor.size() <= kLongestDivisor
                                  ? reduced.divisor
                                  : "un numero di " + digits_count(reduced.divisor.size());
  return "Ridotta: numeratore e denominatore divisi per " + divisor +
         ", il loro massimo comune divisore.";
}

// The denominator's line, with its value when it is known.
std::string denominator_line(const NumberOutline& number, const std::string& value) {
  const std::string head = "Denominatore: " + (value.empty() ? "" : value + ", ");
  if (number.has_period) {
    std::string line = head + "un 9 per ogni cifra del periodo (" + digits_count(number.period_size) + ") ";
    if (number.antiper_size == 0) return line + "e nessuno 0, perche' l'antiperiodo non ha cifre.";
    return line + "e uno 0 per ogni cifra dell'antiperiodo (" + digits_count(number.antiper_size) + ").";
  }
  if (number.antiper_size == 0) return "Denominatore: 1, perche' non ci sono cifre dopo il punto.";
  return head + "un 1 seguito da uno 0 per ogni cifra dopo il punto (" +
         digits_count(number.antiper_size) + ").";
}

// Why a period that is typed but adds nothing does not count.
std::string no_period_remark(const NumberOutline& number, std::string_view period) {
  if (!number.has_opening) return "";
  return period.empty() ? "le parentesi vuote non aggiungono cifre; "
                        : "il periodo " + std::string(period) + " e' fatto di soli 0 e non aggiunge nulla; ";
}

// The explanation of a number short enough to repeat its digits.
std::string told_with_digits(const NumberOutline& number) {
  const std::string& x = number.text;
  const std::string_view antiper = antiperiodo(x);
  const std::string_view period = periodo(x);
  std::string storage;
  const Fraction fraction = make_fraction(intero(x), antiper, period, storage);
  const std::string d = denominator_digits(fraction.val_denom);
  const std::string sign = number.negative ? "-" : "";
  const std::string s = signed_value(fraction.val_sott);
  if (!number.has_period) {
    const std::string plain = number.has_opening ? x.substr(0, x.find('(')) : x;
    std::string lines = "Numeratore: " + s +
                        (number.has_point ? ", il numero scritto con tutte le cifre, senza il punto."
                                          : ", il numero stesso.");
    lines += "\n" + denominator_line(number, d) + "\nPerche': " + no_period_remark(number, period);
    if (number.has_opening) lines += x + " = " + plain + " e ";
    if (number.antiper_size == 0) return lines + "un numero intero e' uguale a se stesso diviso per 1.";
    return lines + plain + " x " + one_and_zeros(number.antiper_size) + " = " + s + ", quindi " +
           plain + " = " + s + "/" + d + ".";
  }
  const std::string t = signed_value(fraction.val_tutto);
  std::string n;
  difference(fraction.val_tutto, fraction.val_sott, [&n](std::string_view piece) { n += piece; });
  const std::string p(period);
  std::string lines = "Numeratore: " + t + " - " + operand(s) +
                      ", il numero scritto con tutte le cifre, senza punto ne' parentesi, meno "
                      "quello scritto con le cifre prima del periodo.";
  lines += "\n" + denominator_line(number, d) + "\nPerche': " + x + " x " +
           one_and_zeros(number.antiper_size + number.period_size) + " = " + sign +
           magnitude(fraction.val_tutto) + ".(" + p + ")";
  if (number.antiper_size > 0) {
    lines += " e " + x + " x " + one_and_zeros(number.antiper_size) + " = " + sign +
             magnitude(fraction.val_sott) + ".(" + p + ") hanno lo stesso periodo";
  } else {
    lines += " ha lo stesso periodo di " + x;
  }
  return lines + ", che nella differenza si cancella: " + d + " x " + operand(x) + " = " + t +
         " - " + operand(s) + " = " + n + ".";
}

// The explanation of a number too long to repeat: the same steps, by the number of digits.
std::string told_by_counts(const NumberOutline& number) {
  if (!number.has_period) {
    std::string lines = "Numeratore: il numero scritto con tutte le cifre, senza il punto.\n" +
                        denominator_line(number, "") + "\nPerche': ";
    if (number.has_opening) lines += "un periodo che vale 0 non aggiunge nulla; ";
    return lines + "il numero per un 1 seguito da " + std::to_string(number.antiper_size) +
           " zeri e' il numeratore.";
  }
  return "Numeratore: il numero scritto con tutte le cifre, senza punto ne' parentesi, meno quello "
         "scritto con le cifre prima del periodo.\n" +
         denominator_line(number, "") + "\nPerche': il numero per un 1 seguito da " +
         std::to_string(number.antiper_size + number.period_size) + " zeri e il numero per un 1 "
         "seguito da " + std::to_string(number.antiper_size) +
         " zeri hanno lo stesso periodo, che nella differenza si cancella: il denominatore per il "
         "numero e' il numeratore.";
}

}  // namespace

std::string explanation(const NumberOutline& number, const LowestTerms* reduced) {
  std::string lines = number.text.empty() ? told_by_counts(number) : told_with_digits(number);
  if (reduced != nullptr) lines += "\n" + reduced_line(*reduced);
  return lines;
}
