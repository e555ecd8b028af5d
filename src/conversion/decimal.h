// Exact decimal values read from text, and the one subtraction the fraction needs.
#ifndef FRAZIONE_CONVERSION_DECIMAL_H_
#define FRAZIONE_CONVERSION_DECIMAL_H_

#include <cstddef>
#include <string>
#include <string_view>

/// The exact value of a whole number read from a text: its sign and its digits, without leading
/// zeros. Zero has no digits and is never negative. `cifre` views the text it was read from.
struct Decimale {
  bool negativo = false;
  std::string_view cifre;
};

/// Whether `c` is a blank that the number reader skips ahead of a number: space, tab, line feed,
/// vertical tab, form feed or carriage return.
bool e_spazio(char c);

/// The index of the first character at or after `da` in `testo` that is not a blank, or the
/// length of `testo` when there is none.
std::size_t fine_spazi(std::string_view testo, std::size_t da);

/// The index of the first character at or after `da` in `testo` that is not a digit 0 to 9, or
/// the length of `testo` when there is none.
std::size_t fine_cifre(std::string_view testo, std::size_t da);

/// The decimal value of `testo`, read the way strtol reads base 10 but with no range limit:
/// leading blanks are skipped, one "+" or "-" may follow directly ahead of the digits, and then
/// every digit up to the first character that is not one is read. A text with no digit there has
/// the value 0. The result views `testo`.
Decimale valore_decimale(std::string_view testo);

/// Whether `valore` is zero.
bool e_zero(Decimale valore);

/// `valore` in plain decimal: a "-" directly ahead of a negative value, "0" for zero.
std::string testo_decimale(Decimale valore);

/// `a` minus `b`, exact, in plain decimal as `testo_decimale` writes it. Its cost is linear in
/// the number of digits.
std::string differenza(Decimale a, Decimale b);

#endif  // FRAZIONE_CONVERSION_DECIMAL_H_
