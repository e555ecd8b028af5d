// The whole explanation of one input per row, written out by hand from the rules the class
// follows: the kind of number, the rule of that kind, numerator and denominator, why, the
// reduction, the factors and the check; for a fraction the reduction, the factors of its
// denominator and the kind they give, the division and the check back.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/answer.h"
#include "dialogue/explanation.h"
#include "expected.h"

namespace {

// One input and the complete text it must give. The tests compare whole strings, so a missing
// step, a changed order, a stray space or a line feed after the last step fails the row. The same
// struct serves both tables.
struct ExplanationCase {
  std::string input;
  // Matters to the rows of numbers, where 0.(3) ends at 3/9 without it and goes on to 1/3 with it.
  // The rows of fractions leave it false and still expect a reduction, as 14/24 shows, because a
  // fraction's decimal is worked out from its lowest terms.
  bool reduce;           // -r besides -s
  // The shared pieces below end in a line feed and the last step of a row does not, so a row that
  // ends in a shared piece would need that feed taken off.
  std::string expected;  // the lines, joined by line feeds
};

// The opening that the two periodic rules have in common. It stops after "meno " with its space,
// so that each rule goes straight on with what is subtracted. These strings are built at startup
// in the order they are written, so a piece has to stand above the ones that use it.
const std::string kRule =
    "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, meno ";
// For a period that begins right after the point: 5.(3) gives 53 - 5 = 48 over one 9, so 48/9.
// With an integer of 0 the subtraction is still written out, as in 3 - 0 = 3 for 0.(3).
const std::string kPureRule = kRule + "la parte intera, e per denominatore tanti 9 quante sono le cifre del periodo.\n";
// For digits between the point and the period: 1.2(3) gives 123 - 12 = 111 over a 9 and a 0, so
// 111/90. What is subtracted takes in the integer and the antiperiod together, 12 here and not 1.
const std::string kMixedRule = kRule +
                               "il numero formato dalle cifre che vengono prima del periodo, e per denominatore tanti 9 "
                               "quante sono le cifre del periodo, seguiti da tanti 0 quante sono le cifre dell'antiperiodo.\n";
// The zeros follow the digits as typed, not the shortest form: 7.50 has two decimals and becomes
// 750/100, although 7.5 would give 75/10. For the same reason 0.00 becomes 0/100.
const std::string kTerminatingRule =
    "La frazione generatrice ha per numeratore il numero scritto senza il punto, e per denominatore 1 seguito da "
    "tanti 0 quante sono le cifre dopo il punto.\n";
// Also the rule for inputs that only come down to an integer once they are read: an empty line,
// "-.", "5.()" and "2.(00)". Their rows put a line ahead that says how the input was read.
const std::string kIntegerRule = "Un numero intero e' una frazione con denominatore 1.\n";
// First half of the note on a period of nines. The row itself supplies the equality that follows,
// such as "0.4(9) = 0.5", and then `kNinesEnd` closes the sentence. The note stands after the
// fraction is found and ahead of any reduction.
const std::string kNines =
    "Attenzione: nessuna divisione da' un periodo fatto di soli 9, e infatti ";
// Opens with a comma because it continues the row's equality with no space between. The rule it
// states takes 0.4(9) to 0.5 and 1.2(9) to 1.3; in 0.(9) the last digit left is the integer's, so
// the result is 1.
const std::string kNinesEnd =
    ", il numero che si ottiene togliendo il periodo e aumentando di 1 l'ultima cifra rimasta.\n";

// The step that tells why a division must repeat. Nothing is worked out here: `largest` has to be
// passed as the divisor less 1, already in digits, which lets the row with a divisor of 30 digits
// use it as well. `period` is a whole phrase, because one digit reads "1 cifra" and more read
// "cifre". The line feed at the end lets the division's step follow directly.
std::string remainders(const std::string& divisor, const std::string& largest, const std::string& period) {
  // In 7 : 12 the remainders after the point run 10, 4, 4 while the digits run 5, 8, 3, so the
  // second 4 starts the repetition of 3. A divisor of 7 has just 6 remainders to go through, and
  // 1/7 uses all of them before it repeats. With a divisor made only of twos and fives the
  // division would end, so the rows for 3/4 and 1/5 leave this step out.
  return "Nella divisione per " + divisor + " il resto non e' mai 0, perche' " + divisor +
         " ha fattori diversi da 2 e da 5; i resti possibili sono solo " + largest + " (da 1 a " + largest +
         "), quindi prima o poi un resto si ripete, e da li' si ripetono anche le cifre: " + period + ".\n";
}

// 0.(3) up to its fraction, however it was typed.
const std::string kOneThird =
    "0.(3) e' un numero decimale periodico semplice: il periodo, 3, comincia subito dopo il punto.\n" + kPureRule +
    "Numeratore: 3 - 0 = 3.\n"
    "Denominatore: 9, cioe' un 9 per l'unica cifra del periodo.\n"
    "Perche': 0.(3) x 10 = 3.(3) ha lo stesso periodo di 0.(3); nella sottrazione il periodo si cancella: "
    "0.(3) x (10 - 1) = 3 - 0, cioe' 0.(3) x 9 = 3.\n"
    "Quindi 0.(3) = 3/9.\n";

// The order of the steps is part of what is tested. A note on how the input was read comes first,
// then the kind of number, a shorter way to write it, the sign, the rule, the numerator and
// denominator, the reason and the fraction. The note on nines, the reduction and the check follow
// where they apply. The check divides the last fraction reached: 3 : 9 for 0.(3) unreduced, 1 : 3
// once reduced. A negative number is worked through without its sign, which returns with the
// fraction: 5.(3) = 48/9, then -5.(3) = -48/9.
const ExplanationCase kNumberCases[] = {
    {"0.(3)", false,
     kOneThird +
         "Verifica: 3 : 9 = 0.33... = 0.(3)"},
    {"0.(3)", true,
     kOneThird +
         "Riduzione: M.C.D.(3, 9) = 3: 3 : 3 = 1 e 9 : 3 = 3, quindi 3/9 = 1/3.\n"
         "3 e' un numero primo: non contiene ne' il fattore 2 ne' il fattore 5, quindi 1/3 genera un numero decimale "
         "periodico semplice.\n"
         "Verifica: 1 : 3 = 0.33... = 0.(3)"},
    // No digit ahead of the point: the integer is 0.
    {".(3)", false,
     kOneThird +
         "Verifica: 3 : 9 = 0.33... = 0.(3)"},
    // A period typed without its ')' is told closed.
    {"1.2(3", false,
     "Manca la parentesi chiusa: si legge 1.2(3).\n"
     "1.2(3) e' un numero decimale periodico misto: il periodo e' 3, e tra il punto e il periodo c'e' "
     "l'antiperiodo, 2.\n" +
         kMixedRule +
         "Numeratore: 123 - 12 = 111.\n"
         "Denominatore: 90, cioe' un 9 per l'unica cifra del periodo, seguito da uno 0 per l'unica cifra "
         "dell'antiperiodo.\n"
         "Perche': 1.2(3) x 100 = 123.(3) e 1.2(3) x 10 = 12.(3) hanno lo stesso periodo; nella sottrazione il "
         "periodo si cancella: 1.2(3) x (100 - 10) = 123 - 12, cioe' 1.2(3) x 90 = 111.\n"
         "Quindi 1.2(3) = 111/90.\n"
         "Verifica: 111 : 90 = 1.233... = 1.2(3)"},
    {"2.5", true, expected::kExplanation25Reduced},
    // The plus sign and the leading zeros go; the decimal digits stay as typed.
    {"+007.50", false,
     "7.50 e' un numero decimale limitato: ha 2 cifre dopo il punto e nessun periodo.\n" + kTerminatingRule +
         "Numeratore: 750.\n"
         "Denominatore: 100, cioe' 1 seguito da uno 0 per ciascuna delle 2 cifre dopo il punto.\n"
         "Infatti 7.50 x 100 = 750.\n"
         "Quindi 7.50 = 750/100.\n"
         "Verifica: 750 : 100 = 7.5 = 7.50"},
    {"7", false,
     "7 e' un numero intero.\n" + kIntegerRule +
         "Numeratore: 7.\n"
         "Denominatore: 1.\n"
         "Quindi 7 = 7/1.\n"
         "Verifica: 7 : 1 = 7"},
    {"0", true,
     "0 e' un numero intero.\n" + kIntegerRule +
         "Numeratore: 0.\n"
         "Denominatore: 1.\n"
         "Quindi 0 = 0/1.\n"
         "Riduzione: il numeratore e' 0, quindi 0/1 = 0.\n"
         "Verifica: 0 : 1 = 0"},
    // An empty line is the number 0.
    {"", false,
     "Non hai scritto nessun numero: la riga vuota si legge come 0.\n"
     "0 e' un numero intero.\n" +
         kIntegerRule +
         "Numeratore: 0.\n"
         "Denominatore: 1.\n"
         "Quindi 0 = 0/1.\n"
         "Verifica: 0 : 1 = 0"},
    {"-5.(3)", true,
     "-5.(3) e' un numero decimale periodico semplice: il periodo, 3, comincia subito dopo il punto.\n"
     "E' negativo: si trova la frazione generatrice di 5.(3), poi le si mette davanti il segno meno.\n" +
         kPureRule +
         "Numeratore: 53 - 5 = 48.\n"
         "Denominatore: 9, cioe' un 9 per l'unica cifra del periodo.\n"
         "Perche': 5.(3) x 10 = 53.(3) ha lo stesso periodo di 5.(3); nella sottrazione il periodo si cancella: "
         "5.(3) x (10 - 1) = 53 - 5, cioe' 5.(3) x 9 = 48.\n"
         "Quindi 5.(3) = 48/9 e, con il segno, -5.(3) = -48/9.\n"
         "Riduzione: M.C.D.(48, 9) = 3: 48 : 3 = 16 e 9 : 3 = 3, quindi -48/9 = -16/3.\n"
         "3 e' un numero primo: non contiene ne' il fattore 2 ne' il fattore 5, quindi 16/3 genera un numero "
         "decimale periodico semplice.\n"
         "Verifica: -16 : 3 = -5.33... = -5.(3)"},
    // A period of 9: no division gives it, and the check divides the number one unit up.
    {"0.4(9)", false,
     "0.4(9) e' un numero decimale periodico misto: il periodo e' 9, e tra il punto e il periodo c'e' "
     "l'antiperiodo, 4.\n" +
         kMixedRule +
         "Numeratore: 49 - 4 = 45.\n"
         "Denominatore: 90, cioe' un 9 per l'unica cifra del periodo, seguito da uno 0 per l'unica cifra "
         "dell'antiperiodo.\n"
         "Perche': 0.4(9) x 100 = 49.(9) e 0.4(9) x 10 = 4.(9) hanno lo stesso periodo; nella sottrazione il "
         "periodo si cancella: 0.4(9) x (100 - 10) = 49 - 4, cioe' 0.4(9) x 90 = 45.\n"
         "Quindi 0.4(9) = 45/90.\n" +
         kNines + "0.4(9) = 0.5" + kNinesEnd + "Verifica: 45 : 90 = 0.5 = 0.4(9)"},
    {"0.(9)", true,
     "0.(9) e' un numero decimale periodico semplice: il periodo, 9, comincia subito dopo il punto.\n" +
         kPureRule +
         "Numeratore: 9 - 0 = 9.\n"
         "Denominatore: 9, cioe' un 9 per l'unica cifra del periodo.\n"
         "Perche': 0.(9) x 10 = 9.(9) ha lo stesso periodo di 0.(9); nella sottrazione il periodo si cancella: "
         "0.(9) x (10 - 1) = 9 - 0, cioe' 0.(9) x 9 = 9.\n"
         "Quindi 0.(9) = 9/9.\n" +
         kNines + "0.(9) = 1" + kNinesEnd +
         "Riduzione: M.C.D.(9, 9) = 9: 9 : 9 = 1 e 9 : 9 = 1, quindi 9/9 = 1/1, cioe' 1.\n"
         "Verifica: 1 : 1 = 1 = 0.(9)"},
    // A period of zeros is not written, nor are empty parentheses.
    {"2.(00)", false,
     "Un periodo fatto di soli 0 non si scrive: il numero e' 2.\n"
     "2 e' un numero intero.\n" +
         kIntegerRule +
         "Numeratore: 2.\n"
         "Denominatore: 1.\n"
         "Quindi 2 = 2/1.\n"
         "Verifica: 2 : 1 = 2"},
    {"1.5(0)", false,
     "Un periodo fatto di soli 0 non si scrive: il numero e' 1.5.\n"
     "1.5 e' un numero decimale limitato: ha 1 cifra dopo il punto e nessun periodo.\n" +
         kTerminatingRule +
         "Numeratore: 15.\n"
         "Denominatore: 10, cioe' 1 seguito da uno 0 per l'unica cifra dopo il punto.\n"
         "Infatti 1.5 x 10 = 15.\n"
         "Quindi 1.5 = 15/10.\n"
         "Verifica: 15 : 10 = 1.5"},
    {"-.(0)", false,
     "Un periodo fatto di soli 0 non si scrive: il numero e' 0.\n"
     "0 e' un numero intero.\n" +
         kIntegerRule +
         "Numeratore: 0.\n"
         "Denominatore: 1.\n"
         "Quindi 0 = 0/1.\n"
         "Verifica: 0 : 1 = 0"},
    // An opening parenthesis with nothing behind it: no period, and the ")" missing.
    {"5.(", false,
     "Manca la parentesi chiusa: si legge 5.\n"
     "5 e' un numero intero.\n" +
         kIntegerRule +
         "Numeratore: 5.\n"
         "Denominatore: 1.\n"
         "Quindi 5 = 5/1.\n"
         "Verifica: 5 : 1 = 5"},
    {"5.()", false,
     "Le parentesi vuote non aggiungono cifre: il numero e' 5.\n"
     "5 e' un numero intero.\n" +
         kIntegerRule +
         "Numeratore: 5.\n"
         "Denominatore: 1.\n"
         "Quindi 5 = 5/1.\n"
         "Verifica: 5 : 1 = 5"},
    // A period longer than it need be, or begun later than it could: the class writes it shorter,
    // and the reduced denominator's factors agree with that shorter form.
    {"0.3(3)", true,
     "0.3(3) e' un numero decimale periodico misto: il periodo e' 3, e tra il punto e il periodo c'e' "
     "l'antiperiodo, 3.\n"
     "Ma il periodo si sceglie il piu' corto possibile, e che cominci prima possibile: 0.3(3) si scrive 0.(3), un "
     "numero decimale periodico semplice. Qui si seguono le cifre come sono scritte: la frazione, ridotta ai "
     "minimi termini, viene la stessa.\n" +
         kMixedRule +
         "Numeratore: 33 - 3 = 30.\n"
         "Denominatore: 90, cioe' un 9 per l'unica cifra del periodo, seguito da uno 0 per l'unica cifra "
         "dell'antiperiodo.\n"
         "Perche': 0.3(3) x 100 = 33.(3) e 0.3(3) x 10 = 3.(3) hanno lo stesso periodo; nella sottrazione il "
         "periodo si cancella: 0.3(3) x (100 - 10) = 33 - 3, cioe' 0.3(3) x 90 = 30.\n"
         "Quindi 0.3(3) = 30/90.\n"
         "Riduzione: M.C.D.(30, 90) = 30: 30 : 30 = 1 e 90 : 30 = 3, quindi 30/90 = 1/3.\n"
         "3 e' un numero primo: non contiene ne' il fattore 2 ne' il fattore 5, quindi 1/3 genera un numero decimale "
         "periodico semplice.\n"
         "Verifica: 1 : 3 = 0.333... = 0.3(3)"},
    {"-2.8(28)", false,
     "-2.8(28) e' un numero decimale periodico misto: il periodo e' 28, e tra il punto e il periodo c'e' "
     "l'antiperiodo, 8.\n"
     "Ma il periodo si sceglie il piu' corto possibile, e che cominci prima possibile: -2.8(28) si scrive "
     "-2.(82), un numero decimale periodico semplice. Qui si seguono le cifre come sono scritte: la frazione, "
     "ridotta ai minimi termini, viene la stessa.\n"
     "E' negativo: si trova la frazione generatrice di 2.8(28), poi le si mette davanti il segno meno.\n" +
         kMixedRule +
         "Numeratore: 2828 - 28 = 2800.\n"
         "Denominatore: 990, cioe' un 9 per ciascuna delle 2 cifre del periodo, seguiti da uno 0 per l'unica cifra "
         "dell'antiperiodo.\n"
         "Perche': 2.8(28) x 1000 = 2828.(28) e 2.8(28) x 10 = 28.(28) hanno lo stesso periodo; nella sottrazione "
         "il periodo si cancella: 2.8(28) x (1000 - 10) = 2828 - 28, cioe' 2.8(28) x 990 = 2800.\n"
         "Quindi 2.8(28) = 2800/990 e, con il segno, -2.8(28) = -2800/990.\n"
         "Verifica: -2800 : 990 = -2.82828... = -2.8(28)"},
    // A period of 9 reduced: the factors of the lowest terms name the decimal one unit up.
    {"1.2(9)", true,
     "1.2(9) e' un numero decimale periodico misto: il periodo e' 9, e tra il punto e il periodo c'e' "
     "l'antiperiodo, 2.\n" +
         kMixedRule +
         "Numeratore: 129 - 12 = 117.\n"
         "Denominatore: 90, cioe' un 9 per l'unica cifra del periodo, seguito da uno 0 per l'unica cifra "
         "dell'antiperiodo.\n"
         "Perche': 1.2(9) x 100 = 129.(9) e 1.2(9) x 10 = 12.(9) hanno lo stesso periodo; nella sottrazione il "
         "periodo si cancella: 1.2(9) x (100 - 10) = 129 - 12, cioe' 1.2(9) x 90 = 117.\n"
         "Quindi 1.2(9) = 117/90.\n" +
         kNines + "1.2(9) = 1.3" + kNinesEnd +
         "Riduzione: M.C.D.(117, 90) = 9: 117 : 9 = 13 e 90 : 9 = 10, quindi 117/90 = 13/10.\n"
         "10 = 2 x 5: contiene solo i fattori 2 e 5, quindi 13/10 genera un numero decimale limitato.\n"
         "Verifica: 13 : 10 = 1.3 = 1.2(9)"},
    // No digit at all: the number is 0, and says so.
    {"-.", true,
     "Non ci sono cifre: il numero si legge come 0.\n"
     "0 e' un numero intero.\n" +
         kIntegerRule +
         "Numeratore: 0.\n"
         "Denominatore: 1.\n"
         "Quindi 0 = 0/1.\n"
         "Riduzione: il numeratore e' 0, quindi 0/1 = 0.\n"
         "Verifica: 0 : 1 = 0"},
    {"0.00", true,
     "0.00 e' un numero decimale limitato: ha 2 cifre dopo il punto e nessun periodo.\n" + kTerminatingRule +
         "Numeratore: 0.\n"
         "Denominatore: 100, cioe' 1 seguito da uno 0 per ciascuna delle 2 cifre dopo il punto.\n"
         "Infatti 0.00 x 100 = 0.\n"
         "Quindi 0.00 = 0/100.\n"
         "Riduzione: il numeratore e' 0, quindi 0/100 = 0/1 = 0.\n"
         "Verifica: 0 : 1 = 0 = 0.00"},
    // Two turns of a period of 34 digits are more than the check shows: it stops at 60 digits.
    {"0.(1234567890123456789012345678901234)", false,
     "0.(1234567890123456789012345678901234) e' un numero decimale periodico semplice: il periodo, "
     "1234567890123456789012345678901234, comincia subito dopo il punto.\n" +
         kPureRule +
         "Numeratore: 1234567890123456789012345678901234 - 0 = 1234567890123456789012345678901234.\n"
         "Denominatore: 9999999999999999999999999999999999, cioe' un 9 per ciascuna delle 34 cifre del periodo.\n"
         "Perche': 0.(1234567890123456789012345678901234) x 10000000000000000000000000000000000 = "
         "1234567890123456789012345678901234.(1234567890123456789012345678901234) ha lo stesso periodo di "
         "0.(1234567890123456789012345678901234); nella sottrazione il periodo si cancella: "
         "0.(1234567890123456789012345678901234) x (10000000000000000000000000000000000 - 1) = "
         "1234567890123456789012345678901234 - 0, cioe' 0.(1234567890123456789012345678901234) x "
         "9999999999999999999999999999999999 = 1234567890123456789012345678901234.\n"
         "Quindi 0.(1234567890123456789012345678901234) = "
         "1234567890123456789012345678901234/9999999999999999999999999999999999.\n"
         "Verifica: 1234567890123456789012345678901234 : 9999999999999999999999999999999999 = "
         "0.12345678901234567890123456789012341234567890123456789012345... (il periodo ha 34 cifre) = "
         "0.(1234567890123456789012345678901234)"},
    // More than 40 characters: the same steps by their counts, and no check to read digit by digit.
    {"0." + std::string(30, '1') + "(" + std::string(20, '7') + ")", false,
     "Il numero e' un decimale periodico misto: l'antiperiodo ha 30 cifre, il periodo 20 cifre.\n" + kMixedRule +
         "Denominatore: un 9 per ciascuna delle 20 cifre del periodo, seguiti da uno 0 per ciascuna delle 30 cifre "
         "dell'antiperiodo.\n"
         "Perche': il numero moltiplicato per 1 seguito da 50 zeri (30 + 20, le cifre di antiperiodo e periodo) e "
         "il numero moltiplicato per 1 seguito da 30 zeri hanno lo stesso periodo; nella sottrazione il periodo si "
         "cancella, e cosi' il numero moltiplicato per il denominatore da' il numeratore."},
    {"0." + std::string(50, '1') + "()", false,
     "Le parentesi vuote non aggiungono cifre.\n"
     "Il numero e' un decimale limitato: ha 50 cifre dopo il punto e nessun periodo.\n" +
         kTerminatingRule + "Denominatore: 1 seguito da uno 0 per ciascuna delle 50 cifre dopo il punto.\n"
         "Infatti il numero moltiplicato per 1 seguito da 50 zeri da' il numeratore."},
    {"-" + std::string(45, '8'), false,
     "E' un numero intero di 45 cifre.\n"
     "E' negativo: si trova la frazione generatrice del numero senza il segno, poi le si mette davanti il segno "
     "meno.\n" +
         kIntegerRule +
         "Denominatore: 1.\n"
         "Quindi il numero e' la frazione che ha per numeratore il numero stesso e per denominatore 1."},
};

// The middle steps for 7/12, from the factors to the division, shared by 14/24 and -7/12. The
// first has come down to 7/12 by then, and the second is worked on without its sign, so neither
// row changes a word here. The exponent 2 in 2^2 x 3 gives the two digits 58 ahead of the period,
// and 0.5833... shows those and then the period twice. Each row adds its own conclusion, because
// that names the fraction as typed and puts back the sign.
const std::string kTwelve =
    "12 = 2^2 x 3: contiene il fattore 2 e anche un fattore diverso da 2 e da 5, quindi 7/12 genera un numero "
    "decimale periodico misto.\n"
    "L'antiperiodo ha tante cifre quanto vale l'esponente di 2, cioe' 2.\n" +
    remainders("12", "11", "il periodo ha 1 cifra") + "7 : 12 = 0.5833...: il periodo 3 si ripete senza fine.\n";

// The steps present depend on the fraction. A decimal that ends states its number of digits and a
// last remainder of 0; a periodic one explains the repeating remainders instead. Only a fraction
// above 1 with a remainder, like 22/7, gets the line for its integer part. One that comes out
// whole skips the factors and is checked by a product, 2 x 3 = 6, and a numerator of 0 needs a
// single line. The other checks go back through the decimal's own fraction: 0.58(3) = (583-58)/900
// = 525/900 = 7/12.
const ExplanationCase kFractionCases[] = {
    {"7/12", false, expected::kExplanation712},
    {"14/24", false,
     "Riduzione: M.C.D.(14, 24) = 2: 14 : 2 = 7 e 24 : 2 = 12, quindi 14/24 = 7/12.\n" + kTwelve +
         "Quindi 14/24 = 0.58(3)\n"
         "Verifica: 0.58(3) = (583-58)/900 = 525/900 = 7/12"},
    {"-7/12", false,
     "La frazione e' negativa: si lavora con 7/12 e alla fine si mette il segno meno.\n"
     "Riduzione: M.C.D.(7, 12) = 1, quindi 7/12 e' gia' ai minimi termini.\n" +
         kTwelve +
         "Quindi 7/12 = 0.58(3)\n"
         "Con il segno: -7/12 = -0.58(3)\n"
         "Verifica: -0.58(3) = -(583-58)/900 = -525/900 = -7/12"},
    {"3/4", false,
     "Riduzione: M.C.D.(3, 4) = 1, quindi 3/4 e' gia' ai minimi termini.\n"
     "4 = 2^2: contiene solo il fattore 2, quindi 3/4 genera un numero decimale limitato.\n"
     "Dopo il punto ci sono tante cifre quanto vale l'esponente di 2, cioe' 2.\n"
     "3 : 4 = 0.75: la divisione finisce con resto 0.\n"
     "Quindi 3/4 = 0.75\n"
     "Verifica: 0.75 = 75/100 = 3/4"},
    {"1/5", false,
     "Riduzione: M.C.D.(1, 5) = 1, quindi 1/5 e' gia' ai minimi termini.\n"
     "5 e' un numero primo: contiene solo il fattore 5, quindi 1/5 genera un numero decimale limitato.\n"
     "Dopo il punto ci sono tante cifre quanto vale l'esponente di 5, cioe' 1.\n"
     "1 : 5 = 0.2: la divisione finisce con resto 0.\n"
     "Quindi 1/5 = 0.2\n"
     "Verifica: 0.2 = 2/10 = 1/5"},
    {"1/7", false,
     "Riduzione: M.C.D.(1, 7) = 1, quindi 1/7 e' gia' ai minimi termini.\n"
     "7 e' un numero primo: non contiene ne' il fattore 2 ne' il fattore 5, quindi 1/7 genera un numero "
     "decimale periodico semplice.\n" +
         remainders("7", "6", "il periodo ha 6 cifre") +
         "1 : 7 = 0.142857142857...: il periodo 142857 si ripete senza fine.\n"
         "Quindi 1/7 = 0.(142857)\n"
         "Verifica: 0.(142857) = (142857-0)/999999 = 142857/999999 = 1/7"},
    // Twos and fives beside another prime: the larger exponent is the antiperiod's length.
    {"7/600", false,
     "Riduzione: M.C.D.(7, 600) = 1, quindi 7/600 e' gia' ai minimi termini.\n"
     "600 = 2^3 x 3 x 5^2: contiene i fattori 2 e 5 e anche un fattore diverso da 2 e da 5, quindi 7/600 genera "
     "un numero decimale periodico misto.\n"
     "L'antiperiodo ha tante cifre quanto vale il piu' grande degli esponenti di 2 e di 5, cioe' 3.\n" +
         remainders("600", "599", "il periodo ha 1 cifra") +
         "7 : 600 = 0.01166...: il periodo 6 si ripete senza fine.\n"
         "Quindi 7/600 = 0.011(6)\n"
         "Verifica: 0.011(6) = (116-11)/9000 = 105/9000 = 7/600"},
    {"22/7", false,
     "Riduzione: M.C.D.(22, 7) = 1, quindi 22/7 e' gia' ai minimi termini.\n"
     "7 e' un numero primo: non contiene ne' il fattore 2 ne' il fattore 5, quindi 22/7 genera un numero "
     "decimale periodico semplice.\n" +
         remainders("7", "6", "il periodo ha 6 cifre") +
         "22 : 7 = 3 con resto 1: la parte intera e' 3.\n"
         "22 : 7 = 3.142857142857...: il periodo 142857 si ripete senza fine.\n"
         "Quindi 22/7 = 3.(142857)\n"
         "Verifica: 3.(142857) = (3142857-3)/999999 = 3142854/999999 = 22/7"},
    {"6/3", false,
     "Riduzione: M.C.D.(6, 3) = 3: 6 : 3 = 2 e 3 : 3 = 1, quindi 6/3 = 2/1, cioe' 2.\n"
     "6/3 e' una frazione apparente: 6 : 3 = 2, un numero intero.\n"
     "Verifica: 2 x 3 = 6"},
    {"-6/3", false,
     "La frazione e' negativa: si lavora con 6/3 e alla fine si mette il segno meno.\n"
     "Riduzione: M.C.D.(6, 3) = 3: 6 : 3 = 2 e 3 : 3 = 1, quindi 6/3 = 2/1, cioe' 2.\n"
     "6/3 e' una frazione apparente: 6 : 3 = 2, un numero intero.\n"
     "Con il segno: -6/3 = -2\n"
     "Verifica: -2 x 3 = -6"},
    {"0/5", false, "Il numeratore e' 0, quindi 0/5 = 0."},
    // Too long to factor: what dividing by 2 and 5 found, and what was left.
    {"1/" + std::string(30, '3'), false,
     "Riduzione: M.C.D.(1, " + std::string(30, '3') + ") = 1, quindi 1/" + std::string(30, '3') +
         " e' gia' ai minimi termini.\n" + std::string(30, '3') +
         " ha piu' di 18 cifre e qui non si scompone in fattori primi: il fattore 2 non compare, il fattore 5 "
         "non compare, e tolti questi resta " +
         std::string(30, '3') + "; quindi 1/" + std::string(30, '3') + " genera un numero decimale periodico semplice.\n" +
         remainders(std::string(30, '3'), std::string(29, '3') + "2", "il periodo ha 30 cifre") + "1 : " +
         std::string(30, '3') + " = 0." + std::string(29, '0') + "3" + std::string(29, '0') +
         "...: il periodo " + std::string(29, '0') + "3 si ripete senza fine.\n"
         "Quindi 1/" + std::string(30, '3') + " = 0.(" + std::string(29, '0') + "3)\n"
         "Verifica: 0.(" + std::string(29, '0') + "3) = (3-0)/" + std::string(30, '9') +
         " = 3/" + std::string(30, '9') + " = 1/" + std::string(30, '3')},
};

// Runs one input through the two calls under test: `compute_answer` reads it and works it out, and
// `explanation_of` puts the result into words. The explanation is requested in each call, by the
// `true` in the options, so only `reduce` varies between rows. The limits come from the caller,
// which lets a test tighten one of them.
std::string explanation(const std::string& input, bool reduce, const Limits& limits) {
  // `compute_answer` is given a pointer it may write through, so it gets a copy. The row's own
  // input stays as it was for the trace message and for the length taken below.
  std::string line = input;
  // Puts a zero character behind the input, outside the length passed on. For the empty row the
  // buffer then holds one character while the length is 0.
  line.push_back('\0');
  // The length is `input.size()` and not `line.size()`, which would count the added zero as one
  // more typed character: "7" must go in with length 1, though `line` now holds 2.
  const Answer answer = compute_answer(&line[0], input.size(), {reduce, true}, limits);
  // The text is returned as a string of its own, so it stays valid after `line` and `answer` are
  // gone at the end of this call.
  return explanation_of(answer);
}

// Goes through the table of numbers with the limits at their defaults. `EXPECT_EQ` lets the loop
// go on after a mismatch, so one run reports each row that differs and not just the first.
TEST(Explanation, OfEveryKindOfNumber) {
  const Limits limits;
  for (const ExplanationCase& c : kNumberCases) {
    // The options are part of the label because the input alone does not tell rows apart: "0.(3)"
    // stands in the table both with and without the reduction. It also gives the empty input
    // something visible in the message.
    SCOPED_TRACE(c.input + (c.reduce ? " -rs" : " -s"));
    EXPECT_EQ(explanation(c.input, c.reduce, limits), c.expected);
  }
}

// The same comparison for the table of fractions. These texts come from the other branch of
// `explanation_of`, so a change to a helper used by both kinds, such as the reduction step, can
// fail rows in either test.
TEST(Explanation, OfEveryKindOfFraction) {
  const Limits limits;
  for (const ExplanationCase& c : kFractionCases) {
    // The input is label enough here, since each fraction appears once in the table and none sets
    // `reduce`.
    SCOPED_TRACE(c.input);
    EXPECT_EQ(explanation(c.input, c.reduce, limits), c.expected);
  }
}

// With the period's digits held to 5, 1/7's period of 6 does not close: the explanation says so
// rather than calling the digits found a period.
TEST(Explanation, APeriodThatDidNotClose) {
  // Not const, unlike the limits of the two tests above, because one value is lowered before use.
  // The object belongs to this test alone, so the rows of the tables keep the defaults.
  Limits limits;
  // One digit short of what 1/7 needs. Its digits 1, 4, 2, 8, 5 leave the remainders 3, 2, 6, 4,
  // 5, none of them met before; only the sixth digit, 7, brings back the remainder 1 that the
  // division began with.
  limits.period_digits = 5;
  const std::string text = explanation("1/7", false, limits);
  // Looks for the one sentence that matters and not the whole text, so the wording of the other
  // steps may change without touching this test. The 5 in it has to be the limit set above. On
  // failure the full text is printed.
  EXPECT_NE(text.find("qui il periodo non si e' chiuso entro le 5 cifre calcolate"), std::string::npos) << text;
  // The other half of the check: finding the sentence above would not rule out that a length is
  // claimed as well. "il periodo ha" is how the repeating remainders' step begins that claim, as
  // in "il periodo ha 6 cifre" for 1/7 in the table, so it must be absent here.
  EXPECT_EQ(text.find("il periodo ha"), std::string::npos) << text;
}

}  // namespace
