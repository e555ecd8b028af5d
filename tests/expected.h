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

}  // namespace expected

#endif  // FRAZIONE_TESTS_EXPECTED_H_
