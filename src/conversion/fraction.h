// The generating fraction of a number, built the schoolbook way from its component texts.
#ifndef FRAZIONE_CONVERSION_FRACTION_H_
#define FRAZIONE_CONVERSION_FRACTION_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/decimal.h"

/// Whether a number has a period: the decimal value of its period text is not 0. An empty period,
/// the fallback " " and a period of zeros have none.
bool periodo_presente(std::string_view period);

/// The denominator's digits: with a period, one nine per period character followed by one zero
/// per antiperiod character; without one, a one followed by one zero per antiperiod character,
/// and by none when the antiperiod text begins with a space (its fallback).
std::string denominatore(std::string_view antiper, std::string_view period);

/// The values of one number's fraction, computed from its integer, antiperiod and period texts.
/// The views below point into `tutto`, so a Frazione stays where it was built.
struct Frazione {
  Frazione(std::string_view integer, std::string_view antiper, std::string_view period);
  Frazione(const Frazione&) = delete;
  Frazione& operator=(const Frazione&) = delete;

  std::string tutto;      ///< the integer, antiperiod and period texts joined
  std::string_view sott;  ///< the integer and antiperiod texts joined: the start of `tutto`
  Decimale val_tutto;     ///< the decimal value of `tutto`
  Decimale val_sott;      ///< the decimal value of `sott`
  std::string val_denom;  ///< the denominator's digits
  bool con_periodo;       ///< whether the period is present
  std::string numeratore; ///< `val_tutto` - `val_sott`, in plain decimal
};

/// A line of output as the consecutive pieces that make it up, ready to be written one by one.
class Pezzi {
 public:
  void aggiungi(std::string_view pezzo) { pezzi_[quanti_++] = pezzo; }
  const std::string_view* begin() const { return pezzi_.data(); }
  const std::string_view* end() const { return pezzi_.data() + quanti_; }
  /// The whole line in one text.
  std::string testo() const;

 private:
  std::array<std::string_view, 16> pezzi_;
  std::size_t quanti_ = 0;
};

/// The fraction line, with its two leading line feeds and no final one:
/// "Frazione generatrice = (T-S)/D = N/D" with a period, "Frazione generatrice = (S)/D" without.
/// The pieces view `frazione` and constant texts.
Pezzi riga_frazione(const Frazione& frazione);

/// What stands in place of the fraction line when the number text is malformed.
inline constexpr std::string_view kAvvisoNonValido =
    "\n\nNumero non valido: usare cifre, il . decimale e ( ) per la parte periodica";

#endif  // FRAZIONE_CONVERSION_FRACTION_H_
