#include "conversion/fraction.h"

namespace {

void aggiungi_valore(Pezzi& pezzi, Decimale valore) {
  if (valore.negativo) pezzi.aggiungi("-");
  pezzi.aggiungi(e_zero(valore) ? std::string_view("0") : valore.cifre);
}

}  // namespace

bool periodo_presente(std::string_view period) { return !e_zero(valore_decimale(period)); }

std::string denominatore(std::string_view antiper, std::string_view period) {
  if (periodo_presente(period)) {
    std::string cifre(period.size() + antiper.size(), '0');
    cifre.replace(0, period.size(), period.size(), '9');
    return cifre;
  }
  const bool zeri = !antiper.empty() && antiper.front() != ' ';
  return "1" + std::string(zeri ? antiper.size() : 0, '0');
}

Frazione::Frazione(std::string_view integer, std::string_view antiper, std::string_view period)
    : val_denom(denominatore(antiper, period)), con_periodo(periodo_presente(period)) {
  tutto.reserve(integer.size() + antiper.size() + period.size());
  tutto.append(integer).append(antiper).append(period);
  sott = std::string_view(tutto).substr(0, integer.size() + antiper.size());
  val_tutto = valore_decimale(tutto);
  val_sott = valore_decimale(sott);
  numeratore = differenza(val_tutto, val_sott);
}

std::string Pezzi::testo() const {
  std::string riga;
  for (std::string_view pezzo : *this) riga.append(pezzo);
  return riga;
}

Pezzi riga_frazione(const Frazione& frazione) {
  Pezzi pezzi;
  pezzi.aggiungi("\n\nFrazione generatrice = (");
  if (frazione.con_periodo) {
    aggiungi_valore(pezzi, frazione.val_tutto);
    pezzi.aggiungi("-");
    aggiungi_valore(pezzi, frazione.val_sott);
    pezzi.aggiungi(")/");
    pezzi.aggiungi(frazione.val_denom);
    pezzi.aggiungi(" = ");
    pezzi.aggiungi(frazione.numeratore);
    pezzi.aggiungi("/");
    pezzi.aggiungi(frazione.val_denom);
  } else {
    // Without a period the numerator is the integer and antiperiod digits alone, which also
    // holds for a period of zeros: 1.5(0) is (15)/10.
    aggiungi_valore(pezzi, frazione.val_sott);
    pezzi.aggiungi(")/");
    pezzi.aggiungi(frazione.val_denom);
  }
  return pezzi;
}
