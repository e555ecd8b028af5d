#include "conversion/split.h"

#include "conversion/decimal.h"

namespace {

// The fallback of an absent antiperiod or period.
constexpr std::string_view kVuoto = " ";

// The text between the first `opening` and the first `closing` behind it (or the end), with
// " " when neither character is there and the empty text when only `closing` is.
std::string_view between(std::string_view numero, char opening, char closing) {
  const std::size_t first = numero.find(opening);
  const std::size_t cut = numero.find(closing);
  if (first == std::string_view::npos) {
    return cut == std::string_view::npos ? kVuoto : std::string_view();
  }
  if (cut == std::string_view::npos || cut < first) return numero.substr(first + 1);
  return numero.substr(first + 1, cut - first - 1);
}

}  // namespace

std::string_view intero(std::string_view numero) {
  const std::string_view part = numero.substr(0, numero.find('.'));
  if (!is_zero(parse_decimal(part))) return part;
  const std::size_t i = skip_white_space(part, 0);
  // A zero integer part keeps its minus: -0.5 is not 0.5.
  return i < part.size() && part[i] == '-' ? "-0" : "0";
}

std::string_view antiperiodo(std::string_view numero) { return between(numero, '.', '('); }

std::string_view periodo(std::string_view numero) { return between(numero, '(', ')'); }

bool is_well_formed(std::string_view numero) {
  std::size_t i = skip_white_space(numero, 0);
  if (i < numero.size() && (numero[i] == '+' || numero[i] == '-')) ++i;
  i = skip_digits(numero, i);
  if (i < numero.size() && numero[i] == '.') {
    i = skip_digits(numero, i + 1);
    if (i < numero.size() && numero[i] == '(') {
      i = skip_digits(numero, i + 1);
      if (i < numero.size() && numero[i] == ')') ++i;
    }
  }
  return i == numero.size();
}

std::string_view number_text(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && is_white_space(line[end - 1])) --end;
  return line.substr(0, end);
}
