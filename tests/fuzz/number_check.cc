#include "number_check.h"

#include <cstdint>
#include <string>

#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"
#include "expected.h"
#include "test_support.h"

namespace {

using test_support::kPrimes;
using test_support::modulo;
using test_support::power_of_ten;
using test_support::u64;

bool is_white_space(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The typed number, read by a grammar of its own: white space, sign, integer digits, then "." and
// antiperiod digits, then "(" and period digits and an optional ")".
struct Typed {
  bool well_formed = false;
  bool negative = false;
  std::string integer, antiper, period;
  bool has_period() const { return period.find_first_not_of('0') != std::string::npos; }
};

Typed read_typed(std::string_view text) {
  Typed typed;
  std::size_t i = 0;
  auto digits = [&](std::string& into) {
    while (i < text.size() && is_digit(text[i])) into += text[i++];
  };
  while (i < text.size() && is_white_space(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) typed.negative = text[i++] == '-';
  digits(typed.integer);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits(typed.antiper);
    if (i < text.size() && text[i] == '(') {
      ++i;
      digits(typed.period);
      if (i < text.size() && text[i] == ')') ++i;
    }
  }
  typed.well_formed = i == text.size();
  return typed;
}

// A signed value in plain decimal, modulo m; false when it is not in plain decimal.
bool signed_mod(std::string_view text, u64 m, u64& r) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || (text.size() > 1 && text[0] == '0') || (negative && text == "0")) return false;
  for (char c : text) {
    if (!is_digit(c)) return false;
  }
  r = modulo(text, m);
  if (negative) r = (m - r) % m;
  return true;
}

// The component that begins behind the first `opening` and runs up to the first `closing` behind
// it, or to the end: " " when the text holds neither, empty when it holds only `closing`.
std::string_view expected_between(std::string_view numero, char opening, char closing) {
  const std::size_t open = numero.find(opening), close = numero.find(closing);
  if (open == std::string_view::npos) return close == std::string_view::npos ? " " : "";
  const std::size_t end = close != std::string_view::npos && close > open ? close : numero.size();
  return numero.substr(open + 1, end - open - 1);
}

std::string check_components(std::string_view numero) {
  // The integer part: everything ahead of the first ".", or "0" or "-0" when that is zero.
  const std::string_view ahead = numero.substr(0, numero.find('.'));
  std::size_t i = 0;
  while (i < ahead.size() && is_white_space(ahead[i])) ++i;
  const bool minus = i < ahead.size() && ahead[i] == '-';
  if (i < ahead.size() && (ahead[i] == '+' || ahead[i] == '-')) ++i;
  while (i < ahead.size() && ahead[i] == '0') ++i;
  const bool zero = i == ahead.size() || !is_digit(ahead[i]);
  if (intero(numero) != (zero ? (minus ? "-0" : "0") : ahead)) return "integer text wrong";
  if (antiperiodo(numero) != expected_between(numero, '.', '(')) return "antiperiod text wrong";
  if (periodo(numero) != expected_between(numero, '(', ')')) return "period text wrong";
  return "";
}

// Whether numerator / denominator, both in plain decimal, equal the typed number, and, with a
// period, whether whole - head is the numerator.
std::string check_value(const Typed& typed, std::string_view numerator,
                        std::string_view denominator, std::string_view whole = {},
                        std::string_view head = {}) {
  for (u64 m : kPrimes) {
    u64 n = 0, d = 0;
    if (!signed_mod(numerator, m, n) || !signed_mod(denominator, m, d) || denominator[0] == '-') {
      return "numerator or denominator not in plain decimal";
    }
    if (typed.has_period()) {
      u64 t = 0, s = 0;
      if (!signed_mod(whole, m, t) || !signed_mod(head, m, s)) return "T or S not in plain decimal";
      if ((t + m - s) % m != n) return "T - S is not the numerator";
    }
    // x = I + A / 10^a (+ P / (10^a (10^p - 1))): compare N * scale with D * (x * scale).
    const u64 ahead = modulo(typed.integer + typed.antiper, m);
    u64 scale = power_of_ten(typed.antiper.size(), m), x_scaled = ahead;
    if (typed.has_period()) {
      const u64 nines = (power_of_ten(typed.period.size(), m) + m - 1) % m;
      scale = scale * nines % m;
      x_scaled = (ahead * nines + modulo(typed.period, m)) % m;
    }
    if (typed.negative) x_scaled = (m - x_scaled) % m;
    if (n * scale % m != d * x_scaled % m) return "the fraction does not equal the number";
  }
  return "";
}

std::string plain(const Term& value) {
  if (value.is_zero()) return "0";
  return (value.negative ? "-" : "") + (value.in_word ? std::to_string(value.word) : std::string(value.digits));
}

std::string numerator_of(const Fraction& fraction) {
  std::string numerator;
  write_numerator(fraction, [&numerator](std::string_view piece) { numerator.append(piece); });
  return numerator;
}

}  // namespace

std::string check_number(std::string_view numero) {
  std::string problem = check_components(numero);
  if (!problem.empty()) return problem;
  const Typed typed = read_typed(numero);
  if (typed.well_formed != is_well_formed(numero)) return "well-formedness disagrees";
  if (!typed.well_formed) return "";
  std::string storage(numero);
  const Fraction fraction = fraction_in_place(&storage[0], read_shape(storage));
  if (fraction.has_period != typed.has_period()) return "period present disagrees";
  // A short number is read into machine words: the same values, by another route.
  std::string line(numero);
  const Fraction in_place = generating_fraction(&line[0], read_shape(line));
  if (plain(in_place.val_tutto) != plain(fraction.val_tutto) ||
      plain(in_place.val_sott) != plain(fraction.val_sott) ||
      in_place.val_denom.nines != fraction.val_denom.nines ||
      in_place.val_denom.zeros != fraction.val_denom.zeros || in_place.has_period != fraction.has_period ||
      numerator_of(in_place) != numerator_of(fraction)) {
    return "the fraction read in words differs";
  }
  const Denominator d = fraction.val_denom;
  const std::string denominator = test_support::denominator_digits(d.nines, d.zeros);
  const std::string numerator = numerator_of(fraction);
  return check_value(typed, numerator,
                     denominator, plain(fraction.val_tutto), plain(fraction.val_sott));
}

std::string check_answer(std::string_view numero, std::string_view answer) {
  const Typed typed = read_typed(numero);
  if (!typed.well_formed) return answer == expected::kInvalidNotice ? "" : "no notice for a malformed number";
  // "(T-S)/D = N/D" with a period, "(S)/D" without.
  const std::string_view head = "\n\nFrazione generatrice = (";
  if (answer.substr(0, head.size()) != head) return "fraction line does not begin as it should";
  const std::string_view rest = answer.substr(head.size());
  const std::size_t close_at = rest.find(")/");
  if (close_at == std::string_view::npos) return "fraction line has the wrong shape";
  if (!typed.has_period()) return check_value(typed, rest.substr(0, close_at), rest.substr(close_at + 2));
  const std::size_t minus = rest.find('-', 1), equals = rest.find(" = "), slash = rest.rfind('/');
  if (minus == std::string_view::npos || minus > close_at || equals == std::string_view::npos ||
      slash < equals) {
    return "fraction line with a period has the wrong shape";
  }
  const std::string_view denominator = rest.substr(close_at + 2, equals - close_at - 2);
  if (rest.substr(slash + 1) != denominator) return "the two denominators differ";
  return check_value(typed, rest.substr(equals + 3, slash - equals - 3), denominator,
                     rest.substr(0, minus), rest.substr(minus + 1, close_at - minus - 1));
}

namespace {

struct TypedFraction {
  bool negative = false;
  std::string numerator, denominator;  // without leading zeros, empty for zero
};

bool read_typed_fraction(std::string_view text, TypedFraction& fraction) {
  std::size_t i = 0;
  while (i < text.size() && is_white_space(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) fraction.negative = text[i++] == '-';
  auto digits = [&](std::string& into) {
    const std::size_t first = i;
    while (i < text.size() && is_digit(text[i])) {
      if (!into.empty() || text[i] != '0') into += text[i];
      ++i;
    }
    return i > first;
  };
  if (!digits(fraction.numerator) || i == text.size() || text[i] != '/') return false;
  ++i;
  return digits(fraction.denominator) && i == text.size();
}

}  // namespace

bool is_fraction_text(std::string_view numero, std::size_t& denominator_digits) {
  TypedFraction fraction;
  if (!read_typed_fraction(numero, fraction)) return false;
  denominator_digits = fraction.denominator.size();
  return true;
}

std::string check_fraction_answer(std::string_view numero, std::string_view answer) {
  TypedFraction fraction;
  if (!read_typed_fraction(numero, fraction)) return "not a fraction";
  auto components = [](std::string_view text) {
    return "\nIntero : " + std::string(intero(text)) + "\nAntiperiodo : " +
           std::string(antiperiodo(text)) + "\nPeriodo : " + std::string(periodo(text));
  };
  if (fraction.denominator.empty()) {
    return answer == components(numero) +
                         "\n\nFrazione non valida: il denominatore e' 0, e per 0 non si puo' dividere"
               ? ""
               : "no notice for a zero denominator";
  }
  const std::string_view line = "\n\nNumero decimale = ";
  const std::size_t at = answer.find(line);
  if (at == std::string_view::npos) return "no decimal line";
  const bool negative = fraction.negative && !fraction.numerator.empty();
  const std::string shown = (negative ? "-" : "") +
                            (fraction.numerator.empty() ? "0" : fraction.numerator) + "/" +
                            fraction.denominator + " = ";
  const std::string_view rest = answer.substr(at + line.size());
  if (rest.substr(0, shown.size()) != shown) return "the fraction is not shown as its values";
  const std::string_view decimal = rest.substr(shown.size());
  if (answer.substr(0, at) != components(decimal)) return "the components are not the decimal's";
  const Typed typed = read_typed(decimal);
  if (!typed.well_formed || typed.negative != negative) return "the decimal is not a number";
  if (decimal.find('(') != std::string_view::npos &&
      (decimal.back() != ')' || !typed.has_period() ||
       typed.period.find_first_not_of('9') == std::string::npos)) {
    return "the decimal has an empty, zero or nines period";
  }
  // N/D = I + A/10^a + P/(10^a (10^p - 1)): N 10^a (10^p - 1) = D ((I 10^a + A)(10^p - 1) + P),
  // with 10^p - 1 taken as 1 without a period.
  for (u64 m : kPrimes) {
    const u64 nines = typed.period.empty() ? 1 : (power_of_ten(typed.period.size(), m) + m - 1) % m;
    const u64 ahead = modulo(typed.integer + typed.antiper, m);
    const u64 value = (ahead * nines % m + (typed.period.empty() ? 0 : modulo(typed.period, m))) % m;
    const u64 left = modulo(fraction.numerator, m) * (power_of_ten(typed.antiper.size(), m) * nines % m) % m;
    if (left != modulo(fraction.denominator, m) * value % m) return "the decimal does not equal the fraction";
  }
  return "";
}

std::string check_short_number(std::string_view numero) {
  std::string words_line(numero);
  const NumberShape shape = read_shape(words_line);
  if (!shape.well_formed) return "";
  const Fraction number = generating_fraction(&words_line[0], shape);
  std::size_t digits = 0;
  for (char c : numero) digits += is_digit(c) ? 1 : 0;
  if (number.val_tutto.in_word != (digits <= 19)) return "a short number was not read in words";
  if (number.integer != intero(numero)) return "short integer text wrong";
  if (number.antiper != antiperiodo(numero)) return "short antiperiod text wrong";
  if (number.period != periodo(numero)) return "short period text wrong";
  std::string line(numero);
  const Fraction fraction = fraction_in_place(&line[0], read_shape(line));
  if (plain(number.val_tutto) != plain(fraction.val_tutto)) return "short val_tutto differs";
  if (plain(number.val_sott) != plain(fraction.val_sott)) return "short val_sott differs";
  if (number.val_denom.nines != fraction.val_denom.nines ||
      number.val_denom.zeros != fraction.val_denom.zeros) {
    return "short denominator differs";
  }
  if (number.has_period != fraction.has_period) return "short period present differs";
  if (numerator_of(number) != numerator_of(fraction)) return "short difference differs";
  return "";
}
