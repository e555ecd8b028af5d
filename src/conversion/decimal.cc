#include "conversion/decimal.h"

#include <algorithm>

namespace {

bool e_cifra(char c) { return c >= '0' && c <= '9'; }

// Compares two magnitudes written without leading zeros.
int confronta(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

// Drops the leading zeros that a subtraction can leave; zero becomes the empty text.
void togli_zeri_iniziali(std::string& cifre) {
  cifre.erase(0, std::min(cifre.find_first_not_of('0'), cifre.size()));
}

// `grande` - `piccolo` for magnitudes with `grande` >= `piccolo`. Once `piccolo` is used up and
// nothing is borrowed any more, the rest of `grande` is copied as it stands: when `grande` is
// `piccolo` with more digits behind it, that is most of the work.
std::string sottrai(std::string_view grande, std::string_view piccolo) {
  std::string risultato(grande.size(), '0');
  std::size_t i = grande.size();
  std::size_t j = piccolo.size();
  int prestito = 0;
  while (i > 0) {
    if (j == 0 && prestito == 0) {
      std::copy(grande.begin(), grande.begin() + static_cast<std::ptrdiff_t>(i),
                risultato.begin());
      break;
    }
    --i;
    int cifra = (grande[i] - '0') - prestito - (j > 0 ? piccolo[--j] - '0' : 0);
    prestito = cifra < 0 ? 1 : 0;
    risultato[i] = static_cast<char>('0' + cifra + 10 * prestito);
  }
  togli_zeri_iniziali(risultato);
  return risultato;
}

std::string somma(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  std::string risultato(a.size() + 1, '0');
  std::size_t i = a.size();
  std::size_t j = b.size();
  int riporto = 0;
  while (i > 0) {
    --i;
    int cifra = (a[i] - '0') + riporto + (j > 0 ? b[--j] - '0' : 0);
    riporto = cifra >= 10 ? 1 : 0;
    risultato[i + 1] = static_cast<char>('0' + cifra - 10 * riporto);
  }
  risultato[0] = static_cast<char>('0' + riporto);
  togli_zeri_iniziali(risultato);
  return risultato;
}

std::string con_segno(bool negativo, std::string cifre) {
  if (cifre.empty()) return "0";
  if (negativo) cifre.insert(cifre.begin(), '-');
  return cifre;
}

}  // namespace

bool e_spazio(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

Decimale valore_decimale(std::string_view testo) {
  std::size_t i = 0;
  while (i < testo.size() && e_spazio(testo[i])) ++i;
  bool negativo = false;
  if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
    negativo = testo[i] == '-';
    ++i;
  }
  while (i < testo.size() && testo[i] == '0') ++i;
  std::size_t inizio = i;
  while (i < testo.size() && e_cifra(testo[i])) ++i;
  Decimale valore;
  valore.cifre = testo.substr(inizio, i - inizio);
  valore.negativo = negativo && !valore.cifre.empty();
  return valore;
}

bool e_zero(Decimale valore) { return valore.cifre.empty(); }

std::string testo_decimale(Decimale valore) {
  return con_segno(valore.negativo, std::string(valore.cifre));
}

std::string differenza(Decimale a, Decimale b) {
  // a - b is a + (-b): magnitudes of the same sign add up, of opposite signs subtract.
  const bool negativo_b = !b.negativo && !e_zero(b);
  if (a.negativo == negativo_b || e_zero(a) || e_zero(b)) {
    const bool negativo = e_zero(a) ? negativo_b : a.negativo;
    return con_segno(negativo, somma(a.cifre, b.cifre));
  }
  if (confronta(a.cifre, b.cifre) >= 0) return con_segno(a.negativo, sottrai(a.cifre, b.cifre));
  return con_segno(negativo_b, sottrai(b.cifre, a.cifre));
}
