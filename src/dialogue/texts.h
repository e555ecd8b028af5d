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
/// In place of that notice, for dots behind digits that repeat nothing, and for marks that do not
/// stand over the period's digits.
inline constexpr std::string_view kPeriodUnknownNotice =
"\n\nPeriodo non riconoscibile: prima dei puntini il periodo deve comparire almeno due volte di "
    "seguito, come in 0,5833... (periodo 3) o 0,1212... (periodo 12). Oppure scrivi il periodo tra "
    "parentesi, come 0,58(3). Se il numero non e' periodico, scrivilo senza puntini.";
inline constexpr std::string_view kBadMarksNotice =
"\n\nSegni sul periodo non validi: i segni vanno solo sulle cifre del periodo, che sono le ultime "
    "dopo la virgola. Metti una lineetta sopra ogni cifra del periodo, oppure un puntino sopra la prima "
    "e uno sopra l'ultima. Oppure scrivi il periodo tra parentesi, come 0,58(3).";
/// The line ahead of the components of a number read from dots: how it was read, the number
/// between the two texts.
inline constexpr std::string_view kReadAs = "Letto come ";
inline constexpr std::string_view kReadAsEnd = ": se il periodo e' un altro, scrivilo tra parentesi.\n";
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

/// The explanation (-s), in sentences and the pieces they are made of, one step to a line. The
/// numbers in its slots are short: a number too long to repeat is told by its digit count.
inline constexpr std::string_view kOneDigit = "{0} cifra";
inline constexpr std::string_view kDigits = "{0} cifre";
inline constexpr std::string_view kANumberOf = "un numero di {0}";  // of a digit count

// A number: what was typed, and what kind of number it is.
inline constexpr std::string_view kEmptyLine = "Non hai scritto nessun numero: la riga vuota si legge come 0.";
inline constexpr std::string_view kNoDigits = "Non ci sono cifre: il numero si legge come 0.";
inline constexpr std::string_view kUnclosed = "Manca la parentesi chiusa: si legge {0}.";
inline constexpr std::string_view kEmptyParentheses =
    "Le parentesi vuote non aggiungono cifre: il numero e' {0}.";
inline constexpr std::string_view kZeroPeriod =
    "Un periodo fatto di soli 0 non si scrive: il numero e' {0}.";
inline constexpr std::string_view kIsInteger = "{0} e' un numero intero.";
inline constexpr std::string_view kIsTerminating =
    "{0} e' un numero decimale limitato: ha {1} dopo il punto e nessun periodo.";
inline constexpr std::string_view kIsPurePeriodic =
    "{0} e' un numero decimale periodico semplice: il periodo, {1}, comincia subito dopo il punto.";
inline constexpr std::string_view kIsMixedPeriodic =
    "{0} e' un numero decimale periodico misto: il periodo e' {1}, e tra il punto e il periodo "
    "c'e' l'antiperiodo, {2}.";
inline constexpr std::string_view kShortest =
    "Ma il periodo si sceglie il piu' corto possibile, e che cominci prima possibile: {0} si scrive "
    "{1}, un numero decimale {2}. Qui si seguono le cifre come sono scritte: la frazione, ridotta ai "
    "minimi termini, viene la stessa.";
inline constexpr std::string_view kIsNegative =
    "E' negativo: si trova la frazione generatrice di {0}, poi le si mette davanti il segno meno.";

// A number: the rule of its kind.
inline constexpr std::string_view kRuleInteger =
    "Un numero intero e' una frazione con denominatore 1.";
inline constexpr std::string_view kRuleTerminating =
    "La frazione generatrice ha per numeratore il numero scritto senza il punto, e per "
    "denominatore 1 seguito da tanti 0 quante sono le cifre dopo il punto.";
inline constexpr std::string_view kRulePurePeriodic =
    "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, "
    "meno la parte intera, e per denominatore tanti 9 quante sono le cifre del periodo.";
inline constexpr std::string_view kRuleMixedPeriodic =
    "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, "
    "meno il numero formato dalle cifre che vengono prima del periodo, e per denominatore tanti 9 "
    "quante sono le cifre del periodo, seguiti da tanti 0 quante sono le cifre dell'antiperiodo.";

// A number: its numerator and denominator.
inline constexpr std::string_view kNumerator = "Numeratore: {0}.";
inline constexpr std::string_view kNumeratorDifference = "Numeratore: {0} - {1} = {2}.";
inline constexpr std::string_view kDenominatorOne = "Denominatore: 1.";
inline constexpr std::string_view kDenominatorIs = "Denominatore: {0}, cioe' {1}.";
inline constexpr std::string_view kDenominatorByCounts = "Denominatore: {0}.";
inline constexpr std::string_view kOneThen = "1 seguito da {0}";
inline constexpr std::string_view kThen = "{0}, seguito da {1}";
inline constexpr std::string_view kThenPlural = "{0}, seguiti da {1}";  // after more than one 9
inline constexpr std::string_view kNineForTheDigit = "un 9 per l'unica cifra del periodo";
inline constexpr std::string_view kNineForEachDigit = "un 9 per ciascuna delle {0} cifre del periodo";
inline constexpr std::string_view kZeroForTheAntiperiodDigit =
    "uno 0 per l'unica cifra dell'antiperiodo";
inline constexpr std::string_view kZeroForEachAntiperiodDigit =
    "uno 0 per ciascuna delle {0} cifre dell'antiperiodo";
inline constexpr std::string_view kZeroForTheDecimalDigit = "uno 0 per l'unica cifra dopo il punto";
inline constexpr std::string_view kZeroForEachDecimalDigit =
    "uno 0 per ciascuna delle {0} cifre dopo il punto";

// A number: why the rule holds, and what it gives.
inline constexpr std::string_view kWhyTerminating = "Infatti {0} x {1} = {2}.";
inline constexpr std::string_view kWhyPurePeriodic =
    "Perche': {0} x {1} = {2} ha lo stesso periodo di {0}; nella sottrazione il periodo si "
    "cancella: {0} x ({1} - 1) = {3} - {4}, cioe' {0} x {5} = {6}.";
inline constexpr std::string_view kWhyMixedPeriodic =
    "Perche': {0} x {1} = {2} e {0} x {3} = {4} hanno lo stesso periodo; nella sottrazione il "
    "periodo si cancella: {0} x ({1} - {3}) = {5} - {6}, cioe' {0} x {7} = {8}.";
inline constexpr std::string_view kHence = "Quindi {0} = {1}/{2}.";
inline constexpr std::string_view kHenceWithSign = "Quindi {0} = {1}/{2} e, con il segno, {3} = -{1}/{2}.";
inline constexpr std::string_view kPeriodOfNines =
    "Attenzione: nessuna divisione da' un periodo fatto di soli 9, e infatti {0} = {1}, il numero "
    "che si ottiene togliendo il periodo e aumentando di 1 l'ultima cifra rimasta.";

// A number too long to repeat its digits: the same steps by their count.
inline constexpr std::string_view kEmptyParenthesesByCounts = "Le parentesi vuote non aggiungono cifre.";
inline constexpr std::string_view kUnclosedByCounts =
    "Manca la parentesi chiusa: il periodo va fino all'ultima cifra scritta.";
inline constexpr std::string_view kZeroPeriodByCounts =
    "Un periodo fatto di soli 0 non si scrive: il numero e' quello scritto senza il periodo.";
inline constexpr std::string_view kIsIntegerByCounts = "E' un numero intero di {0}.";
inline constexpr std::string_view kIsTerminatingByCounts =
    "Il numero e' un decimale limitato: ha {0} dopo il punto e nessun periodo.";
inline constexpr std::string_view kIsPurePeriodicByCounts =
    "Il numero e' un decimale periodico semplice: il periodo ha {0} e comincia subito dopo il "
    "punto.";
inline constexpr std::string_view kIsMixedPeriodicByCounts =
    "Il numero e' un decimale periodico misto: l'antiperiodo ha {0}, il periodo {1}.";
inline constexpr std::string_view kIsNegativeByCounts =
    "E' negativo: si trova la frazione generatrice del numero senza il segno, poi le si mette "
    "davanti il segno meno.";
inline constexpr std::string_view kWhyIntegerByCounts =
    "Quindi il numero e' la frazione che ha per numeratore il numero stesso e per denominatore 1.";
// {0} and {3} below are how many zeros: "uno 0", "20 zeri".
inline constexpr std::string_view kOneZero = "uno 0";
inline constexpr std::string_view kZeros = "{0} zeri";
inline constexpr std::string_view kWhyTerminatingByCounts =
    "Infatti il numero moltiplicato per 1 seguito da {0} da' il numeratore.";
inline constexpr std::string_view kWhyPurePeriodicByCounts =
    "Perche': il numero moltiplicato per 1 seguito da {0} ha lo stesso periodo del numero; nella "
    "sottrazione il periodo si cancella, e cosi' il numero moltiplicato per il denominatore da' il "
    "numeratore.";
inline constexpr std::string_view kWhyMixedPeriodicByCounts =
    "Perche': il numero moltiplicato per 1 seguito da {0} ({1} + {2}, le cifre di antiperiodo e "
    "periodo) e il numero moltiplicato per 1 seguito da {3} hanno lo stesso periodo; nella "
    "sottrazione il periodo si cancella, e cosi' il numero moltiplicato per il denominatore da' il "
    "numeratore.";
inline constexpr std::string_view kPeriodOfNinesByCounts =
    "Attenzione: nessuna divisione da' un periodo fatto di soli 9, e infatti il numero e' uguale a "
    "quello che si ottiene togliendo il periodo e aumentando di 1 l'ultima cifra rimasta.";

// The reduction to lowest terms, of a number's fraction and of a fraction alike.
inline constexpr std::string_view kReductionOfZero =
    "Riduzione: il numeratore e' 0, quindi {0} = 0.";  // {0}: "0/10 = 0/1", or "0/1"
inline constexpr std::string_view kReductionOfZeroByCounts =
    "Riduzione: il numeratore e' 0, quindi la frazione vale 0.";
inline constexpr std::string_view kReductionNone =
    "Riduzione: M.C.D.({0}, {1}) = 1, quindi {2} e' gia' ai minimi termini.";
inline constexpr std::string_view kReductionBy =
    "Riduzione: M.C.D.({0}, {1}) = {2}: {0} : {2} = {3} e {1} : {2} = {4}, quindi {5} = {6}.";
inline constexpr std::string_view kReductionToWhole =
    "Riduzione: M.C.D.({0}, {1}) = {2}: {0} : {2} = {3} e {1} : {2} = 1, quindi {4} = {5}/1, cioe' "
    "{5}.";
inline constexpr std::string_view kReductionByCounts =
    "Riduzione: numeratore e denominatore divisi per {0}, il loro M.C.D.";
inline constexpr std::string_view kReductionNoneByCounts =
    "Riduzione: M.C.D. = 1, quindi la frazione e' gia' ai minimi termini.";
inline constexpr std::string_view kTimesSign = " x ";
inline constexpr std::string_view kPower = "{0}^{1}";

// The check: the last fraction shown, divided.
inline constexpr std::string_view kCheck = "Verifica: {0} : {1} = {2}";
inline constexpr std::string_view kCheckCut = "Verifica: {0} : {1} = {2}... (il periodo ha {3})";
inline constexpr std::string_view kGoesOn = "...";
inline constexpr std::string_view kAlsoWritten = " = {0}";

// A fraction's decimal.
inline constexpr std::string_view kFractionNegative =
    "La frazione e' negativa: si lavora con {0} e alla fine si mette il segno meno.";
inline constexpr std::string_view kFractionOfZero = "Il numeratore e' 0, quindi {0} = 0.";
inline constexpr std::string_view kApparent =
    "{0} e' una frazione apparente: {1} : {2} = {3}, un numero intero.";
inline constexpr std::string_view kFactorsGive = "{0} = {1}: {2}, quindi {3} genera un numero decimale {4}.";
inline constexpr std::string_view kPrimeGives =
    "{0} e' un numero primo: {1}, quindi {2} genera un numero decimale {3}.";
inline constexpr std::string_view kNotFactoredGives =
    "{0} ha piu' di {6} cifre e qui non si scompone in fattori primi: il fattore 2 {1}, il fattore "
    "5 {2}, e tolti questi resta {3}; quindi {4} genera un numero decimale {5}.";
inline constexpr std::string_view kNeverAppears = "non compare";
inline constexpr std::string_view kAppearsOnce = "compare 1 volta";
inline constexpr std::string_view kAppearsTimes = "compare {0} volte";
inline constexpr std::string_view kOnlyTwo = "contiene solo il fattore 2";
inline constexpr std::string_view kOnlyFive = "contiene solo il fattore 5";
inline constexpr std::string_view kOnlyTwoAndFive = "contiene solo i fattori 2 e 5";
inline constexpr std::string_view kTwoAnd = "contiene il fattore 2 e {0}";
inline constexpr std::string_view kFiveAnd = "contiene il fattore 5 e {0}";
inline constexpr std::string_view kTwoAndFiveAnd = "contiene i fattori 2 e 5 e {0}";
inline constexpr std::string_view kAnotherFactor = "anche un fattore diverso da 2 e da 5";
inline constexpr std::string_view kOtherFactors = "anche altri fattori diversi da 2 e da 5";
inline constexpr std::string_view kNeitherTwoNorFive = "non contiene ne' il fattore 2 ne' il fattore 5";
inline constexpr std::string_view kKindTerminating = "limitato";
inline constexpr std::string_view kKindPurePeriodic = "periodico semplice";
inline constexpr std::string_view kKindMixedPeriodic = "periodico misto";
inline constexpr std::string_view kExponentOfTwo = "l'esponente di 2";
inline constexpr std::string_view kExponentOfFive = "l'esponente di 5";
inline constexpr std::string_view kLargerExponent = "il piu' grande degli esponenti di 2 e di 5";
inline constexpr std::string_view kDecimalDigitsFromExponents =
    "Dopo il punto ci sono tante cifre quanto vale {0}, cioe' {1}.";
inline constexpr std::string_view kAntiperiodFromExponents =
    "L'antiperiodo ha tante cifre quanto vale {0}, cioe' {1}.";
inline constexpr std::string_view kRemaindersRepeat =
    "Nella divisione per {0} il resto non e' mai 0, perche' {0} ha fattori diversi da 2 e da 5; i "
    "resti possibili sono solo {1} (da 1 a {1}), quindi prima o poi un resto si ripete, e da li' si "
    "ripetono anche le cifre: {2}.";
inline constexpr std::string_view kPeriodHas = "il periodo ha {0}";
inline constexpr std::string_view kPeriodNotClosed =
    "qui il periodo non si e' chiuso entro le {0} cifre calcolate";
inline constexpr std::string_view kIntegerPart = "{0} : {1} = {2} con resto {3}: la parte intera e' {2}.";
inline constexpr std::string_view kDivisionEnds = "{0} : {1} = {2}: la divisione finisce con resto 0.";
inline constexpr std::string_view kDivisionGoesOn = "{0} : {1} = {2}...: il periodo {3} si ripete senza fine.";
inline constexpr std::string_view kResult = "Quindi {0} = {1}";
inline constexpr std::string_view kResultLong =
    "Quindi {0} e' il numero decimale scritto sopra, con un periodo di {1}.";
inline constexpr std::string_view kResultLongTerminating =
    "Quindi {0} e' il numero decimale scritto sopra, con {1} dopo il punto.";
inline constexpr std::string_view kWithSign = "Con il segno: {0} = {1}";
inline constexpr std::string_view kCheckBack = "Verifica: {0} = {1}";
inline constexpr std::string_view kCheckProduct = "Verifica: {0} x {1} = {2}";
inline constexpr std::string_view kCheckBackLong =
    "Verifica: la frazione generatrice di questo numero, ridotta ai minimi termini, e' di nuovo {0}.";

// A fraction too long to tell its terms.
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
    "prima o poi un resto si ripete e da quel punto si ripetono anche le cifre: {0}.";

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
