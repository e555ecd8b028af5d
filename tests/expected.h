// The dialogue's texts, written out from the program's rules, for building expected outputs.
#ifndef FRAZIONE_TESTS_EXPECTED_H_
#define FRAZIONE_TESTS_EXPECTED_H_

#include <string>

namespace expected {

/// Instructions and example, and the empty line ahead of the prompt: how every cycle begins.
inline const std::string kInstructions =
    "\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica"
    "\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo\n\n";

inline const std::string kPrompt = "numero ? ";

inline const std::string kMenu =
    "\n\n*   Space   *         Altro numero\n*   Altro tasto   *     Fine\n";

inline const std::string kInvalidNotice =
    "\n\nNumero non valido: usare cifre, il . decimale e ( ) per la parte periodica";

/// The notices for dots behind digits that repeat nothing, and for marks that stand over no
/// period at the end of the decimals.
inline const std::string kPeriodUnknownNotice =
    "\n\nPeriodo non riconoscibile: prima dei puntini il periodo deve comparire almeno due volte di seguito, "
    "come in 0,5833... (periodo 3) o 0,1212... (periodo 12). Oppure scrivi il periodo tra parentesi, come "
    "0,58(3). Se il numero non e' periodico, scrivilo senza puntini.";
inline const std::string kBadMarksNotice =
    "\n\nSegni sul periodo non validi: i segni vanno solo sulle cifre del periodo, che sono le ultime dopo la "
    "virgola. Metti una lineetta sopra ogni cifra del periodo, oppure un puntino sopra la prima e uno sopra "
    "l'ultima. Oppure scrivi il periodo tra parentesi, come 0,58(3).";

/// What the end of input at the prompt adds.
inline const std::string kEndAtPrompt = "\n";

/// One whole cycle: instructions and prompt, the three component lines, then `fraction` (the text behind
/// "Frazione generatrice = ") or, when it is empty, the malformed-number notice, then the menu.
inline std::string cycle(const std::string& integer, const std::string& antiper,
                         const std::string& period, const std::string& fraction) {
  return kInstructions + kPrompt + "\nIntero : " + integer + "\nAntiperiodo : " + antiper + "\nPeriodo : " +
         period + (fraction.empty() ? kInvalidNotice : "\n\nFrazione generatrice = " + fraction) + kMenu;
}

/// A cycle for a malformed number.
inline std::string malformed(const std::string& integer, const std::string& antiper,
                             const std::string& period) {
  return cycle(integer, antiper, period, "");
}

/// A cycle for a number read from dots: the line that says how, `read_as`, ahead of the
/// components.
inline std::string cycle_read_as(const std::string& read_as, const std::string& integer, const std::string& antiper,
                                 const std::string& period, const std::string& fraction) {
  const std::string start = kInstructions + kPrompt;
  return start + "\nLetto come " + read_as + ": se il periodo e' un altro, scrivilo tra parentesi." +
         cycle(integer, antiper, period, fraction).substr(start.size());
}

/// A cycle for a malformed number whose notice is `notice`.
inline std::string malformed_with(const std::string& notice, const std::string& integer, const std::string& antiper,
                                  const std::string& period) {
  const std::string plain = malformed(integer, antiper, period);
  return plain.substr(0, plain.size() - kInvalidNotice.size() - kMenu.size()) + notice + kMenu;
}

}  // namespace expected

#endif  // FRAZIONE_TESTS_EXPECTED_H_
