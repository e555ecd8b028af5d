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

/// The explanations (-s) that several tests show, each on its own surface, written out from the
/// rules once: 5.34(567) and 2.5 with -r, and 7/12, whose explanation -r leaves as it is. Their
/// lines are joined by line feeds, with none ahead or behind.
inline const std::string kExplanation534Reduced =
    "5.34(567) e' un numero decimale periodico misto: il periodo e' 567, e tra il punto e il periodo c'e' "
    "l'antiperiodo, 34.\n"
    "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, meno il numero "
    "formato dalle cifre che vengono prima del periodo, e per denominatore tanti 9 quante sono le cifre del "
    "periodo, seguiti da tanti 0 quante sono le cifre dell'antiperiodo.\n"
    "Numeratore: 534567 - 534 = 534033.\n"
    "Denominatore: 99900, cioe' un 9 per ciascuna delle 3 cifre del periodo, seguiti da uno 0 per ciascuna delle "
    "2 cifre dell'antiperiodo.\n"
    "Perche': 5.34(567) x 100000 = 534567.(567) e 5.34(567) x 100 = 534.(567) hanno lo stesso periodo; nella "
    "sottrazione il periodo si cancella: 5.34(567) x (100000 - 100) = 534567 - 534, cioe' 5.34(567) x 99900 = "
    "534033.\n"
    "Quindi 5.34(567) = 534033/99900.\n"
    "Riduzione: M.C.D.(534033, 99900) = 27: 534033 : 27 = 19779 e 99900 : 27 = 3700, quindi 534033/99900 = "
    "19779/3700.\n"
    "3700 = 2^2 x 5^2 x 37: contiene i fattori 2 e 5 e anche un fattore diverso da 2 e da 5, quindi 19779/3700 "
    "genera un numero decimale periodico misto.\n"
    "Verifica: 19779 : 3700 = 5.34567567... = 5.34(567)";
inline const std::string kExplanation712 =
    "Riduzione: M.C.D.(7, 12) = 1, quindi 7/12 e' gia' ai minimi termini.\n"
    "12 = 2^2 x 3: contiene il fattore 2 e anche un fattore diverso da 2 e da 5, quindi 7/12 genera un numero "
    "decimale periodico misto.\n"
    "L'antiperiodo ha tante cifre quanto vale l'esponente di 2, cioe' 2.\n"
    "Nella divisione per 12 il resto non e' mai 0, perche' 12 ha fattori diversi da 2 e da 5; i resti possibili "
    "sono solo 11 (da 1 a 11), quindi prima o poi un resto si ripete, e da li' si ripetono anche le cifre: il "
    "periodo ha 1 cifra.\n"
    "7 : 12 = 0.5833...: il periodo 3 si ripete senza fine.\n"
    "Quindi 7/12 = 0.58(3)\n"
    "Verifica: 0.58(3) = (583-58)/900 = 525/900 = 7/12";
inline const std::string kExplanation25Reduced =
    "2.5 e' un numero decimale limitato: ha 1 cifra dopo il punto e nessun periodo.\n"
    "La frazione generatrice ha per numeratore il numero scritto senza il punto, e per denominatore 1 seguito da "
    "tanti 0 quante sono le cifre dopo il punto.\n"
    "Numeratore: 25.\n"
    "Denominatore: 10, cioe' 1 seguito da uno 0 per l'unica cifra dopo il punto.\n"
    "Infatti 2.5 x 10 = 25.\n"
    "Quindi 2.5 = 25/10.\n"
    "Riduzione: M.C.D.(25, 10) = 5: 25 : 5 = 5 e 10 : 5 = 2, quindi 25/10 = 5/2.\n"
    "2 e' un numero primo: contiene solo il fattore 2, quindi 5/2 genera un numero decimale limitato.\n"
    "Verifica: 5 : 2 = 2.5";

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

/// A cycle for a malformed number that was meant as an expression: the notice, then what is wrong
/// with it as one.
inline std::string malformed_expression(const std::string& integer, const std::string& antiper,
                                        const std::string& period, const std::string& reason) {
  const std::string whole = malformed(integer, antiper, period);
  return whole.substr(0, whole.size() - kMenu.size()) + "\nEspressione non valida: " + reason + kMenu;
}

/// A cycle for an expression: `lines` are its answer, from "Espressione: " on.
inline std::string expression_cycle(const std::string& lines) {
  return kInstructions + kPrompt + "\nEspressione: " + lines + kMenu;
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
