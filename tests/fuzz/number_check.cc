#include "number_check.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "conversion/decimal_to_fraction.h"
#include "conversion/limits.h"
#include "conversion/split.h"
#include "dialogue/answer_text.h"
#include "dialogue/short_answer.h"
#include "dialogue/texts.h"
#include "expected.h"
#include "string_console.h"
#include "test_support.h"

namespace {

using test_support::kPrimes;
using test_support::modulo;
using test_support::power_of_ten;
using test_support::u64;

// The blanks that may stand ahead of a number: spaces and tabs, and no other control byte.
bool is_leading_space(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool starts_with(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The text up to its first line feed, or all of it.
std::string_view first_line(std::string_view text) { return text.substr(0, text.find('\n')); }

// The typed number, read by a grammar of its own: blanks, sign, integer digits, then "." (or ",")
// and antiperiod digits, then "(" and period digits and an optional ")".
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
  while (i < text.size() && is_leading_space(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) typed.negative = text[i++] == '-';
  digits(typed.integer);
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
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

// The value of `digits` in plain decimal with `negative` for its sign: "0" for zero, which has
// none.
std::string signed_plain(bool negative, const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  return (negative ? "-" : "") + digits.substr(first);
}

// The schoolbook fraction of a typed number, worked out from its digits: the number read from all
// of them (T) and from those ahead of the period (S), and the denominator's nines and zeros.
struct Schoolbook {
  std::string whole, head;
  std::size_t nines = 0, zeros = 0;
};

Schoolbook schoolbook(const Typed& typed) {
  Schoolbook fraction;
  fraction.whole = signed_plain(typed.negative, typed.integer + typed.antiper + typed.period);
  fraction.head = signed_plain(typed.negative, typed.integer + typed.antiper);
  fraction.nines = typed.has_period() ? typed.period.size() : 0;
  fraction.zeros = typed.antiper.size();
  return fraction;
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

// The component that begins behind the first of `openings` and runs up to the first `closing`
// behind it, or to the end: " " when the text holds neither, empty when it holds only `closing`.
std::string_view expected_between(std::string_view numero, std::string_view openings, char closing) {
  const std::size_t open = numero.find_first_of(openings), close = numero.find(closing);
  if (open == std::string_view::npos) return close == std::string_view::npos ? " " : "";
  const std::size_t end = close != std::string_view::npos && close > open ? close : numero.size();
  return numero.substr(open + 1, end - open - 1);
}

std::string check_components(std::string_view numero) {
  // The integer part: everything ahead of the first point ("." or ","), or "0" or "-0" when that
  // is zero.
  const std::string_view ahead = numero.substr(0, numero.find_first_of(".,"));
  std::size_t i = 0;
  while (i < ahead.size() && is_leading_space(ahead[i])) ++i;
  const bool minus = i < ahead.size() && ahead[i] == '-';
  if (i < ahead.size() && (ahead[i] == '+' || ahead[i] == '-')) ++i;
  while (i < ahead.size() && ahead[i] == '0') ++i;
  const bool zero = i == ahead.size() || !is_digit(ahead[i]);
  if (intero(numero) != (zero ? (minus ? "-0" : "0") : ahead)) return "integer text wrong";
  if (antiperiodo(numero) != expected_between(numero, ".,", '(')) return "antiperiod text wrong";
  if (periodo(numero) != expected_between(numero, "(", ')')) return "period text wrong";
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

// Whether the magnitudes `a` and `b`, in plain decimal, share no factor: by their greatest common
// divisor while they are short enough for it to cost little, by the primes below 1000 beyond.
bool share_no_factor(std::string_view a, std::string_view b) {
  constexpr std::size_t kLongestForTheGcd = 2000;
  if (std::max(a.size(), b.size()) <= kLongestForTheGcd) {
    using boost::multiprecision::cpp_int;
    return gcd(cpp_int(std::string(a)), cpp_int(std::string(b))) == 1;
  }
  for (u64 p = 2; p < 1000; ++p) {
    bool prime = true;
    for (u64 q = 2; q * q <= p && prime; ++q) prime = p % q != 0;
    if (prime && modulo(a, p) == 0 && modulo(b, p) == 0) return false;
  }
  return true;
}

// The line that -r adds for the fraction numerator / denominator (plain decimal, the sign on the
// numerator), behind "Ridotta ai minimi termini ": "= n/d" in lowest terms, "= n" for a whole
// number, and past the size limit the notice that the reduction was not worked out.
std::string check_reduced(std::string_view line, std::string_view numerator,
                          std::string_view denominator) {
  const bool negative = numerator[0] == '-';
  const std::string_view magnitude = numerator.substr(negative ? 1 : 0);
  const std::size_t most_digits = Limits{}.big_integer_digits;
  if (std::max(magnitude.size(), denominator.size()) > most_digits) {
    return line == ": non calcolata, oltre le " + std::to_string(most_digits) +
                       " cifre che questa versione riduce in pochi secondi"
               ? ""
               : "no notice for lowest terms past the size limit";
  }
  if (!starts_with(line, "= ")) return "the lowest terms line has the wrong shape";
  line.remove_prefix(2);
  const std::size_t slash = line.find('/');
  const std::string_view n = line.substr(0, slash);
  const std::string_view d = slash == std::string_view::npos ? "1" : line.substr(slash + 1);
  if (slash != std::string_view::npos && d == "1") return "a whole number shown over 1";
  u64 r = 0;
  if (!signed_mod(n, kPrimes[0], r) || !signed_mod(d, kPrimes[0], r) || d[0] == '-' || d == "0") {
    return "the lowest terms are not in plain decimal";
  }
  if ((n[0] == '-') != negative) return "the lowest terms have the wrong sign";
  for (u64 m : kPrimes) {
    u64 n_mod = 0, numerator_mod = 0;
    signed_mod(n, m, n_mod);
    signed_mod(numerator, m, numerator_mod);
    if (n_mod * modulo(denominator, m) % m != numerator_mod * modulo(d, m) % m) {
      return "the lowest terms do not equal the fraction";
    }
  }
  if (!share_no_factor(n.substr(n[0] == '-' ? 1 : 0), d)) return "the lowest terms can be reduced";
  return "";
}

// What the options add behind the line of the fraction numerator / denominator, which has been
// checked: the lowest terms, then the explanation, of which only its place is checked, as its
// wording is the explanation's own.
std::string check_additions(std::string_view additions, std::string_view numerator,
                            std::string_view denominator, AnswerOptions options) {
  if (options.reduce) {
    const std::string_view head = "\nRidotta ai minimi termini ";
    if (!starts_with(additions, head)) return "no line with the lowest terms";
    additions.remove_prefix(head.size());
    const std::string_view line = first_line(additions);
    std::string problem = check_reduced(line, numerator, denominator);
    if (!problem.empty()) return problem;
    additions.remove_prefix(line.size());
  }
  if (!options.explain) return additions.empty() ? "" : "more than the options add";
  if (!starts_with(additions, "\n\n")) return "no empty line ahead of the explanation";
  additions.remove_prefix(2);
  if (additions.empty() || additions.front() == '\n' || additions.back() == '\n') {
    return "no explanation, or an empty line at one of its ends";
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
  const Schoolbook expected = schoolbook(typed);
  // Both routes of the program: the digits joined in place in the line, and, for a short number,
  // machine words.
  std::string line(numero);
  const Fraction fraction = fraction_in_place(&line[0], read_shape(line));
  std::string short_line(numero);
  const Fraction in_words = generating_fraction(&short_line[0], read_shape(short_line));
  for (const Fraction* route : {&fraction, &in_words}) {
    if (route->has_period != typed.has_period()) return "period present disagrees";
    if (plain(route->val_tutto) != expected.whole || plain(route->val_sott) != expected.head) {
      return "the values are not those of the number's digits";
    }
    if (route->val_denom.nines != expected.nines || route->val_denom.zeros != expected.zeros) {
      return "the denominator is not that of the number's digits";
    }
  }
  if (numerator_of(in_words) != numerator_of(fraction)) return "the routes' numerators differ";
  const std::string denominator = test_support::denominator_digits(expected.nines, expected.zeros);
  if (!typed.has_period()) return check_value(typed, expected.head, denominator);
  return check_value(typed, numerator_of(fraction), denominator, expected.whole, expected.head);
}

bool is_number_text(std::string_view numero) { return read_typed(numero).well_formed; }

std::string check_answer(std::string_view numero, std::string_view answer, AnswerOptions options,
                         std::string_view notice) {
  const Typed typed = read_typed(numero);
  if (!typed.well_formed) {
    // A malformed line meant as an expression has one more line, which says why it is none.
    const std::string_view reason = "\nEspressione non valida: ";
    if (answer.substr(0, notice.size()) == notice && answer.substr(notice.size(), reason.size()) == reason &&
        answer.find('\n', notice.size() + 1) == std::string_view::npos) {
      return "";
    }
    return answer == notice ? "" : "not the right notice for a malformed number";
  }
  // "(T-S)/D = N/D" with a period, "(S)/D" without.
  const std::string_view head = "\n\nFrazione generatrice = (";
  if (!starts_with(answer, head)) return "fraction line does not begin as it should";
  const std::string_view rest = first_line(answer.substr(head.size()));
  const std::string_view additions = answer.substr(head.size() + rest.size());
  const std::size_t close_at = rest.find(")/");
  if (close_at == std::string_view::npos) return "fraction line has the wrong shape";
  if (!typed.has_period()) {
    const std::string_view numerator = rest.substr(0, close_at);
    const std::string_view denominator = rest.substr(close_at + 2);
    const std::string problem = check_value(typed, numerator, denominator);
    return problem.empty() ? check_additions(additions, numerator, denominator, options) : problem;
  }
  const std::size_t minus = rest.find('-', 1), equals = rest.find(" = "), slash = rest.rfind('/');
  if (minus == std::string_view::npos || minus > close_at || equals == std::string_view::npos ||
      slash < equals) {
    return "fraction line with a period has the wrong shape";
  }
  const std::string_view denominator = rest.substr(close_at + 2, equals - close_at - 2);
  if (rest.substr(slash + 1) != denominator) return "the two denominators differ";
  const std::string_view numerator = rest.substr(equals + 3, slash - equals - 3);
  const std::string problem = check_value(typed, numerator, denominator, rest.substr(0, minus),
                                          rest.substr(minus + 1, close_at - minus - 1));
  return problem.empty() ? check_additions(additions, numerator, denominator, options) : problem;
}

namespace {

struct TypedFraction {
  bool negative = false;
  std::string numerator, denominator;  // without leading zeros, empty for zero
};

bool read_typed_fraction(std::string_view text, TypedFraction& fraction) {
  std::size_t i = 0;
  while (i < text.size() && is_leading_space(text[i])) ++i;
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

std::string check_fraction_answer(std::string_view numero, std::string_view answer,
                                  AnswerOptions options) {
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
  const std::string numerator =
      (negative ? "-" : "") + (fraction.numerator.empty() ? "0" : fraction.numerator);
  const std::string shown = numerator + "/" + fraction.denominator + " = ";
  const std::string_view rest = first_line(answer.substr(at + line.size()));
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
  return check_additions(answer.substr(at + line.size() + rest.size()), numerator,
                         fraction.denominator, options);
}

namespace {

// What a console over strings was given to write, flushed.
std::string written(const std::function<void(Console&)>& write) {
  auto streams = std::make_unique<StringStreams>("", 1, false, false);
  StringStreams& output = *streams;
  Console console(std::move(streams));
  write(console);
  console.flush();
  return output.output;
}

}  // namespace

std::string check_short_number(std::string_view numero) {
  std::string words_line(numero);
  const NumberShape shape = read_shape(words_line);
  // The dialogue's short route writes what the general route writes, and takes every number it
  // should: well formed, of at most 64 characters, with no blank ahead or behind.
  bool taken = false;
  const std::string short_answer = written([&](Console& console) {
    // The line as the console hands it out, with bytes behind it that may be read.
    std::string line(numero);
    line.append(LineText::kReadableBehind, '7');
    ShortAnswer writer;
    taken = writer.write(console, {&line[0], numero.size()});
  });
  const bool bare = shape.well_formed && shape.start == 0 && number_text(numero).size() == numero.size();
  if (taken != (bare && numero.size() <= kShortNumberLongest)) {
    return taken ? "the short route took a line it should not" : "the short route left a short number";
  }
  if (taken) {
    std::string line(numero);
    const Limits limits;
    const std::string general = written([&](Console& console) {
      write_answer_lines(console, compute_answer(&line[0], line.size(), {}, limits));
    });
    // The short route begins with the line feed that ends the typed line, and ends with the menu.
    if (short_answer != "\n" + general + std::string(texts::kMenu)) {
      return "the short route wrote " + short_answer + " for " + general;
    }
  }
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
