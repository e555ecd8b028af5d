#include "conversion/decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Numbers of millions of digits are scanned and subtracted eight digits at a time, as the eight
// bytes of one 64-bit word.
using Parola = std::uint64_t;
constexpr Parola kOgniByte = 0x0101010101010101u;
constexpr Parola kBitAlti = 0x8080808080808080u;

bool e_cifra(char c) { return c >= '0' && c <= '9'; }

Parola leggi_parola(const char* p) {
  Parola parola;
  std::memcpy(&parola, p, sizeof parola);
  return parola;
}

// Whether all eight bytes are digits: after the xor a digit byte is 0 to 9, and adding 0x76
// sets the high bit of every byte above 9 (a byte that carries has its high bit set already).
bool tutte_cifre(Parola parola) {
  const Parola valori = parola ^ (kOgniByte * '0');
  return (((valori + kOgniByte * 0x76) | valori) & kBitAlti) == 0;
}

// The eight digits at `p`, as byte values 0 to 9 with the last digit in the lowest byte: the
// byte order of a number, whatever the machine's.
Parola cifre_in_ordine(const char* p) {
  Parola cifre = 0;
  for (int k = 0; k < 8; ++k) cifre |= static_cast<Parola>(p[k] - '0') << (8 * (7 - k));
  return cifre;
}

void scrivi_cifre(char* p, Parola cifre) {
  for (int k = 0; k < 8; ++k) p[k] = static_cast<char>('0' + ((cifre >> (8 * (7 - k))) & 0xFF));
}

// `a` - `b` - `prestito` on eight digits a byte. The word subtraction borrows 256 where a digit
// borrows 10, and leaves such a byte at 246 to 255: taking 246 off those bytes makes them digits.
// The borrow out of the highest byte is the borrow out of the eight digits.
Parola sottrai_otto(Parola a, Parola b, int& prestito) {
  const Parola grezzo = a - b - static_cast<Parola>(prestito);
  const Parola presi = (grezzo & kBitAlti) >> 7;
  prestito = static_cast<int>(grezzo >> 63);
  return grezzo - presi * 246;
}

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
  while (i >= 8 && j >= 8) {
    i -= 8;
    j -= 8;
    scrivi_cifre(&risultato[i],
                 sottrai_otto(cifre_in_ordine(&grande[i]), cifre_in_ordine(&piccolo[j]), prestito));
  }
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

std::size_t fine_spazi(std::string_view testo, std::size_t da) {
  while (da < testo.size() && e_spazio(testo[da])) ++da;
  return da;
}

std::size_t fine_cifre(std::string_view testo, std::size_t da) {
  std::size_t i = da;
  while (i + 8 <= testo.size() && tutte_cifre(leggi_parola(testo.data() + i))) i += 8;
  while (i < testo.size() && e_cifra(testo[i])) ++i;
  return i;
}

Decimale valore_decimale(std::string_view testo) {
  std::size_t i = fine_spazi(testo, 0);
  bool negativo = false;
  if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
    negativo = testo[i] == '-';
    ++i;
  }
  while (i + 8 <= testo.size() && leggi_parola(testo.data() + i) == kOgniByte * '0') i += 8;
  while (i < testo.size() && testo[i] == '0') ++i;
  const std::size_t inizio = i;
  i = fine_cifre(testo, i);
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
