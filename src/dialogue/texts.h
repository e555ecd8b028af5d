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

#include "dialogue/catalog.h"

namespace texts {

/// The instructions, and the empty line ahead of the prompt.
inline constexpr Text kInstructions = translatable(
    "\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica"
    "\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo\n\n");
/// The prompt: a text of its own, for the line editor to show and to redraw.
inline constexpr Text kPrompt = translatable("numero ? ");
inline constexpr Text kMenu = translatable(
    "\n\n*   Space   *         Altro numero\n"
    "*   Altro tasto   *     Fine\n");

/// The three component lines.
inline constexpr Text kInteger = translatable("Intero : ");
inline constexpr Text kAntiperiod = translatable("\nAntiperiodo : ");
inline constexpr Text kPeriod = translatable("\nPeriodo : ");

/// The head of a number's fraction line, and of a fraction's decimal line.
inline constexpr Text kFractionLine = translatable("\n\nFrazione generatrice = ");
inline constexpr Text kDecimalLine = translatable("\n\nNumero decimale = ");
/// The head of the line of the fraction in lowest terms, with -r.
inline constexpr Text kReducedLine = translatable("\nRidotta ai minimi termini = ");

/// What stands in place of the fraction line when the number text is malformed: a fraction of
/// its characters would equal nothing that was typed.
inline constexpr Text kInvalidNotice = translatable(
    "\n\nNumero non valido: usare cifre, il . decimale e ( ) per la parte periodica");
/// In place of that notice, for dots behind digits that repeat nothing, and for marks that do not
/// stand over the period's digits.
inline constexpr Text kPeriodUnknownNotice = translatable(
"\n\nPeriodo non riconoscibile: prima dei puntini il periodo deve comparire almeno due volte di "
    "seguito, come in 0,5833... (periodo 3) o 0,1212... (periodo 12). Oppure scrivi il periodo tra "
    "parentesi, come 0,58(3). Se il numero non e' periodico, scrivilo senza puntini.");
inline constexpr Text kBadMarksNotice = translatable(
"\n\nSegni sul periodo non validi: i segni vanno solo sulle cifre del periodo, che sono le ultime "
    "dopo la virgola. Metti una lineetta sopra ogni cifra del periodo, oppure un puntino sopra la prima "
    "e uno sopra l'ultima. Oppure scrivi il periodo tra parentesi, come 0,58(3).");
/// The line ahead of the components of a number read from dots: how it was read, the number
/// between the two texts.
inline constexpr Text kReadAs = translatable("Letto come ");
inline constexpr Text kReadAsEnd = translatable(": se il periodo e' un altro, scrivilo tra parentesi.\n");
/// In place of that notice where the language writes the decimal point and the comma separates
/// thousands: a number with a comma is not read, so that 1,234 is never taken for 1.234.
inline constexpr Text kCommaNotice = translatable(
    "\n\nNumero non valido: qui la virgola separa le migliaia. Per i decimali usare il punto, "
    "come in 5.34(567)");
/// What stands in place of the decimal when a fraction's denominator is 0.
inline constexpr Text kZeroDenominatorNotice = translatable(
    "\n\nFrazione non valida: il denominatore e' 0, e per 0 non si puo' dividere");

/// An expression: the heads of its lines, as read and with the numbers' fractions in their
/// place, and of its result. The steps between them begin with "= ".
inline constexpr Text kExpressionLine = translatable("Espressione: ");
inline constexpr Text kWithFractionsLine = translatable("\nCon le frazioni generatrici: ");
inline constexpr Text kResultLine = translatable("\n\nRisultato = ");
inline constexpr std::string_view kStepHead = "= ";
/// The signs of an expression's operations, with their blanks: the multiplication's is
/// `kTimesSign`, as in the explanation.
inline constexpr Text kDivideSign = translatable(" : ");
/// A line's text from its first character that is not a line feed: the text without the line
/// feeds that end the lines ahead of it.
inline std::string_view after_line_feeds(std::string_view text) {
  const std::size_t first = text.find_first_not_of('\n');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}
/// A sign's text without the blanks around it, as a key or a formula shows it.
inline std::string_view without_blanks(std::string_view spaced) {
  const std::size_t first = spaced.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return spaced.substr(first, spaced.find_last_not_of(' ') + 1 - first);
}
/// In place of the steps past their limit: {0} is how many digits they may hold.
inline constexpr Text kStepsCut = translatable(
    "I passaggi non sono mostrati: scritti per intero supererebbero le {0} cifre.");
/// In place of the result of an expression that reads but has no value, or none this version
/// computes: {0} is the most digits of each term of its numbers.
inline constexpr Text kDivisionByZero = translatable(
    "\n\nEspressione senza valore: contiene una divisione per 0");
inline constexpr Text kZeroToZero = translatable(
    "\n\nEspressione senza valore: contiene 0^0, che non ha valore");
inline constexpr Text kZeroToNegative = translatable(
    "\n\nEspressione senza valore: 0 elevato a un esponente negativo e' una divisione per 0");
inline constexpr Text kPowerTooLarge = translatable(
    "\n\nEspressione non calcolata: una potenza supera le {0} cifre che questa versione calcola");
inline constexpr Text kExpressionTooLong = translatable(
    "\n\nEspressione non calcolata: un numero supera le {0} cifre che questa versione calcola");
inline constexpr Text kExponentNotInteger = translatable(
    "\n\nEspressione non calcolata: un esponente non e' un numero intero");
/// The line behind the notice of a malformed number that was meant as an expression: what is
/// wrong with it, and where. {0} is the place, counted in characters from 1, and {1} the
/// character that stands there; with a bracket that closes another kind, {2} is the bracket
/// open and {3} its place.
inline constexpr Text kNotAnExpression = translatable("\nEspressione non valida: {0}");
inline constexpr Text kUnclosedBracket = translatable("la parentesi {1} al carattere {0} non viene mai chiusa");
inline constexpr Text kUnopenedBracket = translatable(
    "la parentesi {1} al carattere {0} chiude una parentesi che non e' stata aperta");
inline constexpr Text kMismatchedBracket = translatable(
    "la parentesi {1} al carattere {0} non chiude la parentesi {2} aperta al carattere {3}");
inline constexpr Text kMissingOperand = translatable("manca un numero al carattere {0}");
/// {1} is the last sign typed.
inline constexpr Text kMissingLastOperand = translatable("manca un numero alla fine, dopo {1}");
inline constexpr Text kSideBySide = translatable(
    "manca il segno di un'operazione prima del carattere {0}");
inline constexpr Text kUnknownSign = translatable("il segno {1} al carattere {0} non e' un'operazione");
inline constexpr Text kBadExponent = translatable(
    "l'esponente al carattere {0} non e' un numero intero");
inline constexpr Text kBadNumber = translatable(
    "il numero al carattere {0} non e' scritto come un numero decimale");
inline constexpr Text kTooManyOperations = translatable("ha piu' di {0} operazioni");
inline constexpr Text kTooDeep = translatable(
    "ha piu' di {0} parentesi, segni o potenze uno dentro l'altro");

/// Past the limits: {0} is the most digits this build reduces or divides, or how many decimal
/// digits were found before the period had closed.
inline constexpr Text kNotReduced = translatable(
    "\nRidotta ai minimi termini : non calcolata, oltre le {0} cifre che questa versione riduce in "
    "pochi secondi");
inline constexpr Text kPeriodNotFound = translatable("non trovato");
inline constexpr Text kDecimalNotFound = translatable(
    "non trovato: dopo {0} cifre decimali il periodo non si e' ancora chiuso");
inline constexpr Text kNotComputed = translatable("non calcolato");
inline constexpr Text kDecimalNotComputed = translatable(
    "non calcolato: oltre le {0} cifre che questa versione divide in pochi secondi");

/// The usage, for --help: {0} is the list of languages.
inline constexpr Text kUsage = translatable(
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
    "  --lingua=LINGUA\n"
    "                 scrive in LINGUA, una tra {0}; senza questa opzione la\n"
    "                 lingua viene da LANGUAGE, LC_ALL, LC_MESSAGES o LANG\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "  -V, --version  mostra la versione ed esce\n"
    "  --             gli argomenti che seguono sono numeri, anche se iniziano con -\n"
    "Le opzioni brevi si possono unire: -rs vale -r -s.\n"
    "\n"
    "Stato di uscita: 0 se ogni numero e' valido e ha la sua risposta intera, 1 se almeno\n"
    "uno non e' valido o resta senza risposta intera (oltre i limiti di questa versione),\n"
    "2 se la riga di comando e' errata.\n");

/// What --help adds of expressions, behind the usage.
inline constexpr Text kUsageExpressions = translatable(
    "\n"
    "Un'espressione, come '(0.(3) + 1.2(6)) x 0.75', da' il suo valore: ogni numero decimale\n"
    "diventa la sua frazione generatrice, e con -s si vedono i passaggi. Le operazioni sono\n"
    "+ - x : e ^ (con un esponente intero), le parentesi ( ) [ ] { }.\n");

/// The one line on standard error of a wrong command line ({0}: the option) and of a failure
/// the program cannot go on from, behind "frazione: ".
inline constexpr Text kUnknownOption = translatable("opzione sconosciuta '{0}'; 'frazione --help' spiega l'uso");
inline constexpr Text kUnknownLanguage =
    translatable("lingua sconosciuta '{0}'; le lingue sono {1}");
inline constexpr Text kOutOfMemory = translatable("memoria esaurita");
inline constexpr Text kCannotWrite = translatable("impossibile scrivere l'output");

/// The line of --version: {0} is the version.
inline constexpr std::string_view kVersionLine = "frazione {0}\n";
inline constexpr Text kCannotRead = translatable("impossibile leggere l'input");

/// What opens an answer's folded explanation on the page.
inline constexpr Text kExplanationHeading = translatable("Come si trova, e perché");

/// How a line of many digits shows on the page until it is opened: {0} the line up to its first
/// digits, {1} its last digits and what follows them, {2} how many digits it has, its thousands
/// parted as the language parts them.
inline constexpr PluralText kFoldedLine =
    translatable_plural("{0}…{1} ({2} cifra in tutto)", "{0}…{1} ({2} cifre in tutto)");

/// What a screen reader is told of an answer, once its menu is shown: the numbers when they are
/// short, how many digits they have when not. {0} is the number as typed, {1} and {2} numbers.
inline constexpr Text kSpokenFraction = translatable("{0} fratto {1}");
inline constexpr Text kSpokenNumberAnswer = translatable("Frazione generatrice di {0}: {1}");
inline constexpr Text kSpokenNumberCounts = translatable(
    "Frazione generatrice di un numero di {0} caratteri: numeratore di {1} cifre, denominatore di "
    "{2} cifre");
inline constexpr Text kSpokenDecimalAnswer = translatable("Numero decimale di {0}: {1}");
/// {1} is a list: the decimal's kind, unless it is an integer, then how many digits each of its
/// parts has.
inline constexpr Text kSpokenDecimalCounts = translatable(
    "Numero decimale di una frazione di {0} caratteri: {1}");
inline constexpr Text kSpokenInteger = translatable("intero {0}");
inline constexpr Text kSpokenAntiperiod = translatable("antiperiodo {0}");
inline constexpr Text kSpokenPeriod = translatable("periodo {0}");
inline constexpr PluralText kSpokenIntegerCount = translatable_plural("intero di {0} cifra", "intero di {0} cifre");
inline constexpr PluralText kSpokenAntiperiodCount =
    translatable_plural("antiperiodo di {0} cifra", "antiperiodo di {0} cifre");
inline constexpr PluralText kSpokenPeriodCount = translatable_plural("periodo di {0} cifra", "periodo di {0} cifre");
inline constexpr std::string_view kSpokenListSeparator = ", ";
inline constexpr Text kSpokenReduced = translatable("; ai minimi termini {0}");
inline constexpr std::string_view kSpokenEnd = ".";
inline constexpr Text kSpokenCountsEnd = translatable(": il testo intero è nel dialogo.");
inline constexpr Text kSpokenLongAnswer = translatable("Risposta pronta per un numero di {0} caratteri");
inline constexpr Text kSpokenLongAnswerWithLine = translatable("{0}: {1}. Il testo intero è nel dialogo.");

/// The explanation (-s), in sentences and the pieces they are made of, one step to a line. The
/// numbers in its slots are short: a number too long to repeat is told by its digit count.
inline constexpr PluralText kDigits = translatable_plural("{0} cifra", "{0} cifre");
inline constexpr Text kANumberOf = translatable("un numero di {0}");  // of a digit count

// A number: what was typed, and what kind of number it is.
inline constexpr Text kEmptyLine = translatable("Non hai scritto nessun numero: la riga vuota si legge come 0.");
inline constexpr Text kNoDigits = translatable("Non ci sono cifre: il numero si legge come 0.");
inline constexpr Text kUnclosed = translatable("Manca la parentesi chiusa: si legge {0}.");
inline constexpr Text kEmptyParentheses = translatable(
    "Le parentesi vuote non aggiungono cifre: il numero e' {0}.");
inline constexpr Text kZeroPeriod = translatable(
    "Un periodo fatto di soli 0 non si scrive: il numero e' {0}.");
inline constexpr Text kIsInteger = translatable("{0} e' un numero intero.");
inline constexpr Text kIsTerminating = translatable(
    "{0} e' un numero decimale limitato: ha {1} dopo il punto e nessun periodo.");
inline constexpr Text kIsPurePeriodic = translatable(
    "{0} e' un numero decimale periodico semplice: il periodo, {1}, comincia subito dopo il punto.");
inline constexpr Text kIsMixedPeriodic = translatable(
    "{0} e' un numero decimale periodico misto: il periodo e' {1}, e tra il punto e il periodo "
    "c'e' l'antiperiodo, {2}.");
inline constexpr Text kShortest = translatable(
    "Ma il periodo si sceglie il piu' corto possibile, e che cominci prima possibile: {0} si scrive "
    "{1}, un numero decimale {2}. Qui si seguono le cifre come sono scritte: la frazione, ridotta ai "
    "minimi termini, viene la stessa.");
inline constexpr Text kIsNegative = translatable(
    "E' negativo: si trova la frazione generatrice di {0}, poi le si mette davanti il segno meno.");

// A number: the rule of its kind.
inline constexpr Text kRuleInteger = translatable(
    "Un numero intero e' una frazione con denominatore 1.");
inline constexpr Text kRuleTerminating = translatable(
    "La frazione generatrice ha per numeratore il numero scritto senza il punto, e per "
    "denominatore 1 seguito da tanti 0 quante sono le cifre dopo il punto.");
inline constexpr Text kRulePurePeriodic = translatable(
    "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, "
    "meno la parte intera, e per denominatore tanti 9 quante sono le cifre del periodo.");
inline constexpr Text kRuleMixedPeriodic = translatable(
    "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, "
    "meno il numero formato dalle cifre che vengono prima del periodo, e per denominatore tanti 9 "
    "quante sono le cifre del periodo, seguiti da tanti 0 quante sono le cifre dell'antiperiodo.");

// A number: its numerator and denominator.
inline constexpr Text kNumerator = translatable("Numeratore: {0}.");
inline constexpr Text kNumeratorDifference = translatable("Numeratore: {0} - {1} = {2}.");
inline constexpr Text kDenominatorOne = translatable("Denominatore: 1.");
inline constexpr Text kDenominatorIs = translatable("Denominatore: {0}, cioe' {1}.");
inline constexpr Text kDenominatorByCounts = translatable("Denominatore: {0}.");
inline constexpr Text kOneThen = translatable("1 seguito da {0}");
inline constexpr Text kThen = translatable("{0}, seguito da {1}");
inline constexpr Text kThenPlural = translatable("{0}, seguiti da {1}");  // after more than one 9
inline constexpr Text kNineForTheDigit = translatable("un 9 per l'unica cifra del periodo");
inline constexpr Text kNineForEachDigit = translatable("un 9 per ciascuna delle {0} cifre del periodo");
inline constexpr Text kZeroForTheAntiperiodDigit = translatable(
    "uno 0 per l'unica cifra dell'antiperiodo");
inline constexpr Text kZeroForEachAntiperiodDigit = translatable(
    "uno 0 per ciascuna delle {0} cifre dell'antiperiodo");
inline constexpr Text kZeroForTheDecimalDigit = translatable("uno 0 per l'unica cifra dopo il punto");
inline constexpr Text kZeroForEachDecimalDigit = translatable(
    "uno 0 per ciascuna delle {0} cifre dopo il punto");

// A number: why the rule holds, and what it gives.
inline constexpr Text kWhyTerminating = translatable("Infatti {0} x {1} = {2}.");
inline constexpr Text kWhyPurePeriodic = translatable(
    "Perche': {0} x {1} = {2} ha lo stesso periodo di {0}; nella sottrazione il periodo si "
    "cancella: {0} x ({1} - 1) = {3} - {4}, cioe' {0} x {5} = {6}.");
inline constexpr Text kWhyMixedPeriodic = translatable(
    "Perche': {0} x {1} = {2} e {0} x {3} = {4} hanno lo stesso periodo; nella sottrazione il "
    "periodo si cancella: {0} x ({1} - {3}) = {5} - {6}, cioe' {0} x {7} = {8}.");
inline constexpr Text kHence = translatable("Quindi {0} = {1}/{2}.");
inline constexpr Text kHenceWithSign = translatable("Quindi {0} = {1}/{2} e, con il segno, {3} = -{1}/{2}.");
inline constexpr Text kPeriodOfNines = translatable(
    "Attenzione: nessuna divisione da' un periodo fatto di soli 9, e infatti {0} = {1}, il numero "
    "che si ottiene togliendo il periodo e aumentando di 1 l'ultima cifra rimasta.");

// A number too long to repeat its digits: the same steps by their count.
inline constexpr Text kEmptyParenthesesByCounts = translatable("Le parentesi vuote non aggiungono cifre.");
inline constexpr Text kUnclosedByCounts = translatable(
    "Manca la parentesi chiusa: il periodo va fino all'ultima cifra scritta.");
inline constexpr Text kZeroPeriodByCounts = translatable(
    "Un periodo fatto di soli 0 non si scrive: il numero e' quello scritto senza il periodo.");
inline constexpr Text kIsIntegerByCounts = translatable("E' un numero intero di {0}.");
inline constexpr Text kIsTerminatingByCounts = translatable(
    "Il numero e' un decimale limitato: ha {0} dopo il punto e nessun periodo.");
inline constexpr Text kIsPurePeriodicByCounts = translatable(
    "Il numero e' un decimale periodico semplice: il periodo ha {0} e comincia subito dopo il "
    "punto.");
inline constexpr Text kIsMixedPeriodicByCounts = translatable(
    "Il numero e' un decimale periodico misto: l'antiperiodo ha {0}, il periodo {1}.");
inline constexpr Text kIsNegativeByCounts = translatable(
    "E' negativo: si trova la frazione generatrice del numero senza il segno, poi le si mette "
    "davanti il segno meno.");
inline constexpr Text kWhyIntegerByCounts = translatable(
    "Quindi il numero e' la frazione che ha per numeratore il numero stesso e per denominatore 1.");
// {0} and {3} below are how many zeros: "uno 0", "20 zeri".
inline constexpr PluralText kZeros = translatable_plural("uno 0", "{0} zeri");
inline constexpr Text kWhyTerminatingByCounts = translatable(
    "Infatti il numero moltiplicato per 1 seguito da {0} da' il numeratore.");
inline constexpr Text kWhyPurePeriodicByCounts = translatable(
    "Perche': il numero moltiplicato per 1 seguito da {0} ha lo stesso periodo del numero; nella "
    "sottrazione il periodo si cancella, e cosi' il numero moltiplicato per il denominatore da' il "
    "numeratore.");
inline constexpr Text kWhyMixedPeriodicByCounts = translatable(
    "Perche': il numero moltiplicato per 1 seguito da {0} ({1} + {2}, le cifre di antiperiodo e "
    "periodo) e il numero moltiplicato per 1 seguito da {3} hanno lo stesso periodo; nella "
    "sottrazione il periodo si cancella, e cosi' il numero moltiplicato per il denominatore da' il "
    "numeratore.");
inline constexpr Text kPeriodOfNinesByCounts = translatable(
    "Attenzione: nessuna divisione da' un periodo fatto di soli 9, e infatti il numero e' uguale a "
    "quello che si ottiene togliendo il periodo e aumentando di 1 l'ultima cifra rimasta.");

// The reduction to lowest terms, of a number's fraction and of a fraction alike.
inline constexpr Text kReductionOfZero = translatable(
    "Riduzione: il numeratore e' 0, quindi {0} = 0.");  // {0}: "0/10 = 0/1", or "0/1"
inline constexpr Text kReductionOfZeroByCounts = translatable(
    "Riduzione: il numeratore e' 0, quindi la frazione vale 0.");
inline constexpr Text kReductionNone = translatable(
    "Riduzione: M.C.D.({0}, {1}) = 1, quindi {2} e' gia' ai minimi termini.");
inline constexpr Text kReductionBy = translatable(
    "Riduzione: M.C.D.({0}, {1}) = {2}: {0} : {2} = {3} e {1} : {2} = {4}, quindi {5} = {6}.");
inline constexpr Text kReductionToWhole = translatable(
    "Riduzione: M.C.D.({0}, {1}) = {2}: {0} : {2} = {3} e {1} : {2} = 1, quindi {4} = {5}/1, cioe' "
    "{5}.");
inline constexpr Text kReductionByCounts = translatable(
    "Riduzione: numeratore e denominatore divisi per {0}, il loro M.C.D.");
inline constexpr Text kReductionNoneByCounts = translatable(
    "Riduzione: M.C.D. = 1, quindi la frazione e' gia' ai minimi termini.");
/// The sign between two prime factors, with its spaces: the same sign as in the explanation's
/// other products.
inline constexpr Text kTimesSign = translatable(" x ");
inline constexpr std::string_view kPower = "{0}^{1}";

// The check: the last fraction shown, divided.
inline constexpr Text kCheck = translatable("Verifica: {0} : {1} = {2}");
inline constexpr Text kCheckCut = translatable("Verifica: {0} : {1} = {2}... (il periodo ha {3})");
inline constexpr std::string_view kGoesOn = "...";
inline constexpr std::string_view kAlsoWritten = " = {0}";

// A fraction's decimal.
inline constexpr Text kFractionNegative = translatable(
    "La frazione e' negativa: si lavora con {0} e alla fine si mette il segno meno.");
inline constexpr Text kFractionOfZero = translatable("Il numeratore e' 0, quindi {0} = 0.");
inline constexpr Text kApparent = translatable(
    "{0} e' una frazione apparente: {1} : {2} = {3}, un numero intero.");
inline constexpr Text kFactorsGive = translatable("{0} = {1}: {2}, quindi {3} genera un numero decimale {4}.");
inline constexpr Text kPrimeGives = translatable(
    "{0} e' un numero primo: {1}, quindi {2} genera un numero decimale {3}.");
inline constexpr Text kNotFactoredGives = translatable(
    "{0} ha piu' di {6} cifre e qui non si scompone in fattori primi: il fattore 2 {1}, il fattore "
    "5 {2}, e tolti questi resta {3}; quindi {4} genera un numero decimale {5}.");
inline constexpr Text kNeverAppears = translatable("non compare");
inline constexpr PluralText kAppearsTimes = translatable_plural("compare {0} volta", "compare {0} volte");
inline constexpr Text kOnlyTwo = translatable("contiene solo il fattore 2");
inline constexpr Text kOnlyFive = translatable("contiene solo il fattore 5");
inline constexpr Text kOnlyTwoAndFive = translatable("contiene solo i fattori 2 e 5");
inline constexpr Text kTwoAnd = translatable("contiene il fattore 2 e {0}");
inline constexpr Text kFiveAnd = translatable("contiene il fattore 5 e {0}");
inline constexpr Text kTwoAndFiveAnd = translatable("contiene i fattori 2 e 5 e {0}");
inline constexpr Text kAnotherFactor = translatable("anche un fattore diverso da 2 e da 5");
inline constexpr Text kOtherFactors = translatable("anche altri fattori diversi da 2 e da 5");
inline constexpr Text kNeitherTwoNorFive = translatable("non contiene ne' il fattore 2 ne' il fattore 5");
inline constexpr Text kKindTerminating = translatable("limitato");
inline constexpr Text kKindPurePeriodic = translatable("periodico semplice");
inline constexpr Text kKindMixedPeriodic = translatable("periodico misto");
inline constexpr Text kExponentOfTwo = translatable("l'esponente di 2");
inline constexpr Text kExponentOfFive = translatable("l'esponente di 5");
inline constexpr Text kLargerExponent = translatable("il piu' grande degli esponenti di 2 e di 5");
inline constexpr Text kDecimalDigitsFromExponents = translatable(
    "Dopo il punto ci sono tante cifre quanto vale {0}, cioe' {1}.");
inline constexpr Text kAntiperiodFromExponents = translatable(
    "L'antiperiodo ha tante cifre quanto vale {0}, cioe' {1}.");
inline constexpr Text kRemaindersRepeat = translatable(
    "Nella divisione per {0} il resto non e' mai 0, perche' {0} ha fattori diversi da 2 e da 5; i "
    "resti possibili sono solo {1} (da 1 a {1}), quindi prima o poi un resto si ripete, e da li' si "
    "ripetono anche le cifre: {2}.");
inline constexpr Text kPeriodHas = translatable("il periodo ha {0}");
inline constexpr Text kPeriodNotClosed = translatable(
    "qui il periodo non si e' chiuso entro le {0} cifre calcolate");
inline constexpr Text kIntegerPart = translatable("{0} : {1} = {2} con resto {3}: la parte intera e' {2}.");
inline constexpr Text kDivisionEnds = translatable("{0} : {1} = {2}: la divisione finisce con resto 0.");
inline constexpr Text kDivisionGoesOn = translatable("{0} : {1} = {2}...: il periodo {3} si ripete senza fine.");
inline constexpr Text kResult = translatable("Quindi {0} = {1}");
inline constexpr Text kResultLong = translatable(
    "Quindi {0} e' il numero decimale scritto sopra, con un periodo di {1}.");
inline constexpr Text kResultLongTerminating = translatable(
    "Quindi {0} e' il numero decimale scritto sopra, con {1} dopo il punto.");
inline constexpr Text kWithSign = translatable("Con il segno: {0} = {1}");
inline constexpr Text kCheckBack = translatable("Verifica: {0} = {1}");
inline constexpr Text kCheckProduct = translatable("Verifica: {0} x {1} = {2}");
inline constexpr Text kCheckBackLong = translatable(
    "Verifica: la frazione generatrice di questo numero, ridotta ai minimi termini, e' di nuovo {0}.");

// A fraction too long to tell its terms.
inline constexpr Text kNotSimplified = translatable(
    "Semplificazione e divisione: non calcolate, perche' numeratore e denominatore sono troppo "
    "lunghi per questa versione.");
inline constexpr Text kSimplifyInGeneral = translatable(
    "Semplificazione: numeratore e denominatore si riducono ai minimi termini, poi si divide il "
    "numeratore per il denominatore.");
inline constexpr Text kDecimalDigitsInGeneral = translatable(
    "Cifre decimali: sono tante quante ne indica il maggiore tra quante volte il fattore 2 e "
    "quante volte il fattore 5 compaiono nel denominatore ridotto ({0}).");
inline constexpr Text kAntiperiodInGeneral = translatable(
    "Antiperiodo: ha tante cifre quante ne indica il maggiore tra quante volte il fattore 2 e "
    "quante volte il fattore 5 compaiono nel denominatore ridotto ({0}).");
inline constexpr Text kNoPeriodInGeneral = translatable(
    "Periodo: nessuno, perche' tolti i fattori 2 e 5 dal denominatore ridotto resta 1.");
inline constexpr Text kPeriodInGeneral = translatable(
    "Periodo: la divisione non finisce mai; i resti sono numeri minori del denominatore, quindi "
    "prima o poi un resto si ripete e da quel punto si ripetono anche le cifre: {0}.");

/// The page's own texts, each by the name its element carries (`data-text` for its text,
/// `data-label` for its label): the program gives them to the page as it starts. In `help` the
/// page sets {0} and {1} as the examples it shows in code. What the page shows before the
/// program runs (its heading, "Caricamento…", and the note for a browser without JavaScript)
/// stays in the page itself.
struct PageText {
  std::string_view name;
  Text text;
};
inline constexpr PageText kPageTexts[] = {
    {"title", translatable("frazione: la frazione generatrice")},
    {"lead", translatable("La frazione generatrice di un numero decimale, anche periodico, come si calcola a scuola.")},
    {"help", translatable("Scrivi il numero con il punto per la virgola e la parte periodica tra parentesi tonde: "
             "5,34 con periodo 567 si scrive {0}. Una frazione si scrive con la barra, come {1}. "
             "Poi premi Invio.")},
    {"help-expression", translatable("Anche un'espressione: {0}. I numeri decimali diventano frazioni "
                                     "generatrici, e i passaggi sono nella spiegazione.")},
    {"examples", translatable("Esempi da toccare:")},
    {"transcript", translatable("Dialogo")},
    {"field", translatable("Numero, per esempio 5.34(567)")},
    {"keypad", translatable("Tasti per scrivere il numero")},
    {"backspace", translatable("Cancella")},
    {"keyboard", translatable("Tastiera del telefono")},
    {"enter", translatable("Invio")},
    {"busy", translatable("Sto calcolando…")},
    {"menu", translatable("Scelta")},
    {"another", translatable("Altro numero")},
    {"finish", translatable("Fine")},
    {"copy", translatable("Copia la risposta")},
    {"share", translatable("Copia il link")},
    {"ended", translatable("Il dialogo è finito.")},
    {"bad-link", translatable("Il numero del link non si legge: il testo dopo il # non è codificato bene. "
                              "Scrivi il numero qui sotto.")},
    {"restart", translatable("Ricomincia")},
    {"copied", translatable("Risposta copiata.")},
    {"link-copied", translatable("Link copiato.")},
    {"language", translatable("Lingua")},
    {"copy-failed", translatable("Non è stato possibile copiare: selezionare il testo e copiarlo a mano.")},
};

}  // namespace texts

/// `text` with each slot {k} replaced by the k-th of `values`.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

#endif  // FRAZIONE_DIALOGUE_TEXTS_H_
