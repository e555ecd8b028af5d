// The fixed texts that the program shows, each with a name: the dialogue's, the notices, the
// limits' words, the usage, the failures' causes, the page's own texts and what the page says
// aloud, and the explanation's sentences. Where a text
// takes numbers, its slots are {0}, {1}, ... in the order `fill` is given them, so that another
// language may put them elsewhere. A number that may be long, such as a term of a fraction, is
// never put into a slot: it is written between two texts, piece by piece.
#ifndef FRAZIONE_DIALOGUE_TEXTS_H_
#define FRAZIONE_DIALOGUE_TEXTS_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace texts {

/// The instructions, and the empty line ahead of the prompt.
inline constexpr std::string_view kInstructions =
    "\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica"
    "\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo\n\n";
/// The prompt: a text of its own, for the line editor to show and to redraw.
inline constexpr std::string_view kPrompt = "numero ? ";
inline constexpr std::string_view kMenu =
    "\n\n*   Space   *         Altro numero\n"
    "*   Altro tasto   *     Fine\n";

/// The three component lines.
inline constexpr std::string_view kInteger = "Intero : ";
inline constexpr std::string_view kAntiperiod = "\nAntiperiodo : ";
inline constexpr std::string_view kPeriod = "\nPeriodo : ";

/// The head of a number's fraction line, and of a fraction's decimal line.
inline constexpr std::string_view kFractionLine = "\n\nFrazione generatrice = ";
inline constexpr std::string_view kDecimalLine = "\n\nNumero decimale = ";
/// The head of the line of the fraction in lowest terms, with -r.
inline constexpr std::string_view kReducedLine = "\nRidotta ai minimi termini = ";

/// What stands in place of the fraction line when the number text is malformed: a fraction of
/// its characters would equal nothing that was typed.
inline constexpr std::string_view kInvalidNotice =
    "\n\nNumero non valido: usare cifre, il . decimale e ( ) per la parte periodica";
/// What stands in place of the decimal when a fraction's denominator is 0.
inline constexpr std::string_view kZeroDenominatorNotice =
    "\n\nFrazione non valida: il denominatore e' 0, e per 0 non si puo' dividere";

/// Past the limits: {0} is the most digits this build reduces or divides, or how many decimal
/// digits were found before the period had closed.
inline constexpr std::string_view kNotReduced =
    "\nRidotta ai minimi termini : non calcolata, oltre le {0} cifre che questa versione riduce in "
    "pochi secondi";
inline constexpr std::string_view kPeriodNotFound = "non trovato";
inline constexpr std::string_view kDecimalNotFound =
    "non trovato: dopo {0} cifre decimali il periodo non si e' ancora chiuso";
inline constexpr std::string_view kNotComputed = "non calcolato";
inline constexpr std::string_view kDecimalNotComputed =
    "non calcolato: oltre le {0} cifre che questa versione divide in pochi secondi";

/// The usage, for --help: ASCII alone, so that it shows alike in every console's code page.
inline constexpr std::string_view kUsage =
    "Uso: frazione [OPZIONE]... [NUMERO]...\n"
    "Trova la frazione generatrice di un numero decimale con la parte periodica tra ( ).\n"
    "\n"
    "Senza NUMERO apre il dialogo: chiede un numero, ne mostra le parti e la frazione,\n"
    "poi Space chiede un altro numero e ogni altro tasto termina.\n"
    "Con dei NUMERO risponde a ciascuno, nell'ordine, e termina.\n"
    "\n"
    "Es.:  frazione '5.34(567)'     5:intero  34:antiperiodo  567:periodo\n"
    "      Frazione generatrice = (534567-534)/99900 = 534033/99900\n"
    "Una frazione, come 19779/3700, da' il suo numero decimale con antiperiodo e periodo:\n"
    "      Numero decimale = 19779/3700 = 5.34(567)\n"
    "\n"
    "Opzioni:\n"
    "  -r, --riduci   mostra anche la frazione ridotta ai minimi termini\n"
    "                 (Es.: Ridotta ai minimi termini = 19779/3700)\n"
    "  -s, --spiega   spiega da dove vengono numeratore e denominatore\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "  -V, --version  mostra la versione ed esce\n"
    "  --             gli argomenti che seguono sono numeri, anche se iniziano con -\n"
    "Le opzioni brevi si possono unire: -rs vale -r -s.\n"
    "\n"
    "Stato di uscita: 0 se ogni numero e' valido e ha la sua risposta intera, 1 se almeno\n"
    "uno non e' valido o resta senza risposta intera (oltre i limiti di questa versione),\n"
    "2 se la riga di comando e' errata.\n";

/// The one line on standard error of a wrong command line ({0}: the option) and of a failure
/// the program cannot go on from, behind "frazione: ".
inline constexpr std::string_view kUnknownOption = "opzione sconosciuta '{0}'; 'frazione --help' spiega l'uso";
inline constexpr std::string_view kOutOfMemory = "memoria esaurita";
inline constexpr std::string_view kCannotWrite = "impossibile scrivere l'output";

/// The line of --version: {0} is the version.
inline constexpr std::string_view kVersionLine = "frazione {0}\n";
inline constexpr std::string_view kCannotRead = "impossibile leggere l'input";

/// What opens an answer's folded explanation on the page.
inline constexpr std::string_view kExplanationHeading = "Come si trova, e perché";

/// What a screen reader is told of an answer, once its menu is shown: the numbers when they are
/// short, how many digits they have when not. {0} is the number as typed, {1} and {2} numbers.
inline constexpr std::string_view kSpokenFraction = "{0} fratto {1}";
inline constexpr std::string_view kSpokenNumberAnswer = "Frazione generatrice di {0}: {1}";
inline constexpr std::string_view kSpokenNumberCounts =
    "Frazione generatrice di un numero di {0} caratteri: numeratore di {1} cifre, denominatore di "
    "{2} cifre";
inline constexpr std::string_view kSpokenDecimalAnswer = "Numero decimale di {0}: {1}";
inline constexpr std::string_view kSpokenDecimalCounts =
    "Numero decimale di una frazione di {0} caratteri: {1}";
inline constexpr std::string_view kSpokenInteger = "intero {0}";
inline constexpr std::string_view kSpokenAntiperiod = "antiperiodo {0}";
inline constexpr std::string_view kSpokenPeriod = "periodo {0}";
inline constexpr std::string_view kSpokenIntegerCount = "intero di {0} cifre";
inline constexpr std::string_view kSpokenAntiperiodCount = "antiperiodo di {0} cifre";
inline constexpr std::string_view kSpokenPeriodCount = "periodo di {0} cifre";
inline constexpr std::string_view kSpokenListSeparator = ", ";
inline constexpr std::string_view kSpokenReduced = "; ai minimi termini {0}";
inline constexpr std::string_view kSpokenEnd = ".";
inline constexpr std::string_view kSpokenCountsEnd = ": il testo intero è nel dialogo.";
inline constexpr std::string_view kSpokenLongAnswer = "Risposta pronta per un numero di {0} caratteri";
inline constexpr std::string_view kSpokenLongAnswerWithLine = "{0}: {1}. Il testo intero è nel dialogo.";

/// The explanation (-s), in sentences and the pieces they are made of, joined by line feeds. The
/// numbers in its slots are short: a number too long to repeat is told by its digit count.
inline constexpr std::string_view kOneDigit = "{0} cifra";
inline constexpr std::string_view kDigits = "{0} cifre";
inline constexpr std::string_view kDigitsThemselves = "{0}, {1}";  // "3 cifre, 567"
inline constexpr std::string_view kANumberOf = "un numero di {0}";  // of a digit count

// A number: the numerator.
inline constexpr std::string_view kNumeratorThe = "Numeratore: {0}";
inline constexpr std::string_view kNumeratorWithoutPointAfterRemoving =
    ", il numero scritto senza il punto, dopo aver tolto {0}.";
inline constexpr std::string_view kNumeratorWithoutPoint =
    ", il numero scritto con tutte le cifre, senza il punto.";
inline constexpr std::string_view kNumeratorItself = ", il numero stesso.";
inline constexpr std::string_view kNumeratorDifference =
    "Numeratore: {0} - {1}, il numero scritto con tutte le cifre, senza punto ne' parentesi, meno "
    "quello scritto con le cifre prima del periodo.";
inline constexpr std::string_view kEmptyParentheses = "le parentesi vuote";
inline constexpr std::string_view kThePeriod = "il periodo {0}";
inline constexpr std::string_view kOnlyZeros = "fatto di soli 0";

// A number: the denominator. {0} is its value and a comma, or nothing when it is not told.
inline constexpr std::string_view kDenominatorThe = "Denominatore: {0}";
inline constexpr std::string_view kValueThen = "{0}, ";
inline constexpr std::string_view kNinesForThePeriod = "un 9 per ogni cifra del periodo ({0}) ";
inline constexpr std::string_view kAndNoZeros = "e nessuno 0, perche' non c'e' antiperiodo.";
inline constexpr std::string_view kThenZerosForTheAntiperiod =
    "seguito da uno 0 per ogni cifra dell'antiperiodo ({0}).";
inline constexpr std::string_view kNotCounting = ", senza contare {0}";
inline constexpr std::string_view kDenominatorOne =
    "Denominatore: 1, perche' non ci sono cifre dopo il punto{0}.";
inline constexpr std::string_view kOneThenZeros =
    "un 1 seguito da uno 0 per ogni cifra dopo il punto{0} ({1}).";

// A number: why.
inline constexpr std::string_view kIndeed = "Infatti: ";
inline constexpr std::string_view kIndeedWithoutSign = "Infatti, senza il segno: ";
inline constexpr std::string_view kEmptyParenthesesAddNothing =
    "le parentesi vuote non aggiungono cifre: {0} = {1}, e ";
inline constexpr std::string_view kZeroPeriodChangesNothing =
    "un periodo fatto solo di 0 non cambia il numero: {0} = {1}000... = {2}, e ";
inline constexpr std::string_view kWholeOverOne = "un numero intero e' uguale a se stesso diviso per 1.";
inline constexpr std::string_view kTimes = "{0} x {1} = {2}";
inline constexpr std::string_view kHenceFraction = ", quindi {0} = {1}/{2}.";
inline constexpr std::string_view kSentenceEnd = ".";
inline constexpr std::string_view kTimesWithPeriod = "{0} x {1} = {2}.{3}";
inline constexpr std::string_view kAndTimesSamePeriod =
    " e {0} x {1} = {2}.{3}. I due risultati hanno lo stesso periodo";
inline constexpr std::string_view kBothSamePeriod = ". {0}.{1} e {2} hanno lo stesso periodo";
inline constexpr std::string_view kFactor = "({0} - {1})";
inline constexpr std::string_view kCancelled =
    ", che nella sottrazione si cancella: {0} x {1} = {2} - {3}, cioe' {4} x {1} = {5}";
inline constexpr std::string_view kWithTheSign = "; con il segno, {0} = {1}/{2}.";

// A number too long to repeat its digits: the same steps by their count.
inline constexpr std::string_view kCountsNumerator =
    "Numeratore: il numero scritto con tutte le cifre, senza il punto.";
inline constexpr std::string_view kCountsNumeratorZeroPeriod =
    "Numeratore: il numero scritto con tutte le cifre, senza il punto, dopo aver tolto il periodo "
    "che vale 0.";
inline constexpr std::string_view kCountsZeroPeriodChangesNothing =
    "un periodo fatto solo di 0 non cambia il numero, e ";
inline constexpr std::string_view kCountsTimesOneAndZeros =
    "il numero per un 1 seguito da {0} zeri (le cifre dopo il punto) e' il numeratore.";
inline constexpr std::string_view kCountsNumeratorDifference =
    "Numeratore: il numero scritto con tutte le cifre, senza punto ne' parentesi, meno quello "
    "scritto con le cifre prima del periodo.";
inline constexpr std::string_view kCountsIndeedTwoNumbers =
    "Infatti: moltiplicando il numero per un 1 seguito da {0} zeri ({1} + {2}, le cifre di "
    "antiperiodo e periodo) e per un 1 seguito da {1} zeri si ottengono due numeri con lo stesso "
    "periodo, che nella sottrazione si cancella: cosi' il numero moltiplicato per il denominatore "
    "da' il numeratore.";
inline constexpr std::string_view kCountsIndeedOneNumber =
    "Infatti: moltiplicando il numero per un 1 seguito da {0} zeri (le cifre del periodo) si "
    "ottiene un numero con lo stesso periodo del numero, che nella sottrazione si cancella: cosi' "
    "il numero moltiplicato per il denominatore da' il numeratore.";

// A number's lowest terms.
inline constexpr std::string_view kReducedZero = "Ridotta: il numeratore e' 0, quindi la frazione vale 0.";
inline constexpr std::string_view kReducedAlready =
    "Ridotta: numeratore e denominatore sono primi tra loro (il loro massimo comune divisore e' "
    "1), quindi la frazione e' gia' ai minimi termini.";
inline constexpr std::string_view kReducedBy =
    "Ridotta: numeratore e denominatore divisi per {0}, il loro massimo comune divisore.";

// A fraction's decimal.
inline constexpr std::string_view kNeverAppears = "non compare mai";
inline constexpr std::string_view kAppearsOnce = "compare 1 volta";
inline constexpr std::string_view kAppearsTimes = "compare {0} volte";
inline constexpr std::string_view kPeriodHas = "il periodo ha {0}.";
inline constexpr std::string_view kPeriodNotClosed =
    "qui il periodo non si e' chiuso entro le {0} cifre calcolate.";
inline constexpr std::string_view kNotSimplified =
    "Semplificazione e divisione: non calcolate, perche' numeratore e denominatore sono troppo "
    "lunghi per questa versione.";
inline constexpr std::string_view kSimplifyInGeneral =
    "Semplificazione: numeratore e denominatore si riducono ai minimi termini, poi si divide il "
    "numeratore per il denominatore.";
inline constexpr std::string_view kDecimalDigitsInGeneral =
    "Cifre decimali: sono tante quante ne indica il maggiore tra quante volte il fattore 2 e "
    "quante volte il fattore 5 compaiono nel denominatore ridotto ({0}).";
inline constexpr std::string_view kAntiperiodInGeneral =
    "Antiperiodo: ha tante cifre quante ne indica il maggiore tra quante volte il fattore 2 e "
    "quante volte il fattore 5 compaiono nel denominatore ridotto ({0}).";
inline constexpr std::string_view kNoPeriodInGeneral =
    "Periodo: nessuno, perche' tolti i fattori 2 e 5 dal denominatore ridotto resta 1.";
inline constexpr std::string_view kPeriodInGeneral =
    "Periodo: la divisione non finisce mai; i resti sono numeri minori del denominatore, quindi "
    "prima o poi un resto si ripete e da quel punto si ripetono anche le cifre: {0}";
inline constexpr std::string_view kSimplifiedAlready = "Semplificazione: {0} e' gia' ridotta ai minimi termini.";
inline constexpr std::string_view kSimplifiedBy =
    "Semplificazione: {0} = {1} (numeratore e denominatore divisi per {2}, il loro M.C.D.).";
inline constexpr std::string_view kWholeNumber =
    "Il denominatore e' 1: la frazione e' il numero intero {0}, senza cifre decimali.";
inline constexpr std::string_view kDivide = " Si calcola {0} : {1}.";
inline constexpr std::string_view kDivideThenSign =
    " Si calcola {0} : {1} e alla fine si mette il segno meno davanti al risultato.";
inline constexpr std::string_view kNoTwosNorFives =
    "Antiperiodo: il denominatore {0} non contiene i fattori 2 e 5, quindi non c'e' antiperiodo.";
inline constexpr std::string_view kDecimalDigitsFromFactors =
    "Cifre decimali: nel denominatore {0} il fattore 2 {1} e il fattore 5 {2}; le cifre dopo il "
    "punto sono tante quante ne indica il maggiore tra {3} e {4}: {5}.";
inline constexpr std::string_view kAntiperiodFromFactors =
    "Antiperiodo: nel denominatore {0} il fattore 2 {1} e il fattore 5 {2}; l'antiperiodo ha tante "
    "cifre quante ne indica il maggiore tra {3} e {4}: {5}.";
inline constexpr std::string_view kDivisionEnds =
    "Periodo: tolti i fattori 2 e 5 dal denominatore resta 1, quindi la divisione finisce: il "
    "numero e' un decimale limitato, senza periodo.";
inline constexpr std::string_view kDenominatorNotOne =
    "Periodo: il denominatore {0} non e' 1, quindi la divisione non finisce mai.";
inline constexpr std::string_view kRestNotOne =
    "Periodo: tolti i fattori 2 e 5 dal denominatore resta {0} (non 1), quindi la divisione non "
    "finisce mai.";
inline constexpr std::string_view kRemaindersRepeat =
    " I resti della divisione per {0} sono numeri da 1 a {1}, quindi prima o poi un resto si ripete "
    "e da quel punto si ripetono anche le cifre: {2}";

/// The page's own texts, each by the name its element carries (`data-text` for its text,
/// `data-label` for its label): the program gives them to the page as it starts. In `help` the
/// page sets {0} and {1} as the examples it shows in code. What the page shows before the
/// program runs (its heading, "Caricamento…", and the note for a browser without JavaScript)
/// stays in the page itself.
struct PageText {
  std::string_view name;
  std::string_view text;
};
inline constexpr PageText kPageTexts[] = {
    {"title", "frazione: la frazione generatrice"},
    {"lead", "La frazione generatrice di un numero decimale, anche periodico, come si calcola a scuola."},
    {"help", "Scrivi il numero con il punto per la virgola e la parte periodica tra parentesi tonde: "
             "5,34 con periodo 567 si scrive {0}. Una frazione si scrive con la barra, come {1}. "
             "Poi premi Invio."},
    {"examples", "Esempi da toccare:"},
    {"transcript", "Dialogo"},
    {"field", "Numero, per esempio 5.34(567)"},
    {"keypad", "Tasti per scrivere il numero"},
    {"backspace", "Cancella"},
    {"keyboard", "Tastiera del telefono"},
    {"enter", "Invio"},
    {"busy", "Sto calcolando…"},
    {"menu", "Scelta"},
    {"another", "Altro numero"},
    {"finish", "Fine"},
    {"copy", "Copia la risposta"},
    {"share", "Copia il link"},
    {"ended", "Il dialogo è finito."},
    {"restart", "Ricomincia"},
    {"copied", "Risposta copiata."},
    {"link-copied", "Link copiato."},
    {"copy-failed", "Non è stato possibile copiare: selezionare il testo e copiarlo a mano."},
};

}  // namespace texts

/// `text` with each slot {k} replaced by the k-th of `values`.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

#endif  // FRAZIONE_DIALOGUE_TEXTS_H_
