#include "number_check.h"

#include <cstdint>
#include <string>

#include "conversion/fraction.h"
#include "conversion/split.h"

namespace {

using u64 = std::uint64_t;
constexpr u64 kPrimes[] = {4294967291u, 1000000007u, 998244353u};  // products fit in 64 bits

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The typed number, read by a grammar of its own: blanks, sign, integer digits, then "." and
// antiperiod digits, then "(" and period digits and an optional ")".
struct Typed {
  bool well_formed = false;
  bool negative = false;
  std::string integer, antiper, period;
};

Typed read_typed(std::string_view text) {
  Typed typed;
  std::size_t i = 0;
  auto digits = [&](std::string& into) {
    while (i < text.size() && is_digit(text[i])) into += text[i++];
  };
  while (i < text.size() && is_blank(text[i])) ++i;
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

u64 mod(std::string_view digits, u64 m) {
  u64 r = 0;
  for (char c : digits) r = (r * 10 + static_cast<u64>(c - '0')) % m;
  return r;
}

u64 power_of_ten(std::size_t n, u64 m) {
  u64 r = 1 % m;
  for (std::size_t k = 0; k < n; ++k) r = r * 10 % m;
  return r;
}

// A signed value in plain decimal, modulo m; false when it is not in plain decimal.
bool signed_mod(std::string_view text, u64 m, u64& r) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || (text.size() > 1 && text[0] == '0') || (negative && text == "0")) return false;
  for (char c : text) {
    if (!is_digit(c)) return false;
  }
  r = mod(text, m);
  if (negative) r = (m - r) % m;
  return true;
}

bool is_view_into(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// A component that begins behind the first `opening` and runs up to the first `closing` behind
// it, or to the end: " " when the text holds neither, empty when it holds only `closing`.
bool is_between(std::string_view numero, std::string_view part, char opening, char closing) {
  const std::size_t open = numero.find(opening), close = numero.find(closing);
  if (open == std::string_view::npos) {
    return !is_view_into(part, numero) && part == (close == std::string_view::npos ? " " : "");
  }
  const std::size_t end = close != std::string_view::npos && close > open ? close : numero.size();
  return is_view_into(part, numero) && part.data() == numero.data() + open + 1 &&
         part.size() == end - open - 1;
}

std::string check_components(std::string_view numero) {
  // The integer part: everything ahead of the first ".", or a zero of its own.
  const std::string_view integer = intero(numero);
  if (is_view_into(integer, numero)) {
    if (integer.data() != numero.data() || integer != numero.substr(0, numero.find('.'))) {
      return "integer text not the part ahead of the point";
    }
  } else if (integer != "0" && integer != "-0") {
    return "integer text neither a slice nor a zero";
  }
  if (!is_between(numero, antiperiodo(numero), '.', '(')) return "antiperiod text wrong";
  if (!is_between(numero, periodo(numero), '(', ')')) return "period text wrong";
  return "";
}

}  // namespace

std::string check_number(std::string_view numero) {
  const std::string copy(numero);
  std::string problem = check_components(numero);
  if (!problem.empty()) return problem;

  const Typed typed = read_typed(numero);
  if (typed.well_formed != ben_formato(numero)) return "well-formedness disagrees";
  const Frazione frazione(intero(numero), antiperiodo(numero), periodo(numero));
  const std::string line = riga_frazione(frazione).testo();
  if (copy != numero) return "the number text changed";
  if (!typed.well_formed) return "";

  // Take the printed line apart: "(T-S)/D = N/D" with a period, "(S)/D" without.
  const std::string head = "\n\nFrazione generatrice = (";
  if (line.compare(0, head.size(), head) != 0) return "fraction line does not begin as it should";
  std::string_view rest = std::string_view(line).substr(head.size());
  const bool has_period = typed.period.find_first_not_of('0') != std::string::npos;
  std::string numerator, denominator;
  if (has_period) {
    const std::size_t close_at = rest.find(")/"), equals = rest.find(" = "), slash = rest.rfind('/');
    if (close_at == std::string_view::npos || equals == std::string_view::npos || slash < equals) {
      return "fraction line with a period has the wrong shape";
    }
    denominator = std::string(rest.substr(close_at + 2, equals - close_at - 2));
    numerator = std::string(rest.substr(equals + 3, slash - equals - 3));
    if (rest.substr(slash + 1) != denominator) return "the two denominators differ";
  } else {
    const std::size_t close_at = rest.find(")/");
    if (close_at == std::string_view::npos) return "fraction line without a period has the wrong shape";
    numerator = std::string(rest.substr(0, close_at));
    denominator = std::string(rest.substr(close_at + 2));
  }
  for (u64 m : kPrimes) {
    u64 n = 0, d = 0;
    if (!signed_mod(numerator, m, n) || !signed_mod(denominator, m, d) || denominator[0] == '-') {
      return "numerator or denominator not in plain decimal";
    }
    // x = I + A / 10^a (+ P / (10^a (10^p - 1))): compare N * scale with D * (x * scale).
    const u64 ahead = mod(typed.integer + typed.antiper, m);
    u64 scale = power_of_ten(typed.antiper.size(), m), x_scaled = ahead;
    if (has_period) {
      const u64 nines = (power_of_ten(typed.period.size(), m) + m - 1) % m;
      scale = scale * nines % m;
      x_scaled = (ahead * nines + mod(typed.period, m)) % m;
    }
    if (typed.negative) x_scaled = (m - x_scaled) % m;
    if (n * scale % m != d * x_scaled % m) return "the fraction does not equal the number";
  }
  return "";
}
