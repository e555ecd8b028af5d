#include "conversion/split.h"

#include "conversion/decimal.h"

namespace {

constexpr std::string_view kSpazio = " ";

// The text between the first `apertura` and the first `chiusura` behind it (or the end), with
// " " when neither character is there and the empty text when only `chiusura` is.
std::string_view tra(std::string_view numero, char apertura, char chiusura) {
  const std::size_t inizio = numero.find(apertura);
  const std::size_t fine = numero.find(chiusura);
  if (inizio == std::string_view::npos) {
    return fine == std::string_view::npos ? kSpazio : std::string_view();
  }
  if (fine == std::string_view::npos || fine < inizio) return numero.substr(inizio + 1);
  return numero.substr(inizio + 1, fine - inizio - 1);
}

}  // namespace

std::string_view intero(std::string_view numero) {
  const std::string_view parte = numero.substr(0, numero.find('.'));
  if (!e_zero(valore_decimale(parte))) return parte;
  const std::size_t i = fine_spazi(parte, 0);
  // A zero integer part keeps its minus: -0.5 is not 0.5.
  return i < parte.size() && parte[i] == '-' ? "-0" : "0";
}

std::string_view antiperiodo(std::string_view numero) { return tra(numero, '.', '('); }

std::string_view periodo(std::string_view numero) { return tra(numero, '(', ')'); }

bool ben_formato(std::string_view numero) {
  std::size_t i = fine_spazi(numero, 0);
  if (i < numero.size() && (numero[i] == '+' || numero[i] == '-')) ++i;
  i = fine_cifre(numero, i);
  if (i < numero.size() && numero[i] == '.') {
    i = fine_cifre(numero, i + 1);
    if (i < numero.size() && numero[i] == '(') {
      i = fine_cifre(numero, i + 1);
      if (i < numero.size() && numero[i] == ')') ++i;
    }
  }
  return i == numero.size();
}

std::string_view numero_da_riga(std::string_view riga) {
  std::size_t fine = riga.size();
  while (fine > 0 && e_spazio(riga[fine - 1])) --fine;
  return riga.substr(0, fine);
}
