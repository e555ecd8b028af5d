// Sessions in Spanish, written out by hand from the rules and po/es.po.
#ifndef FRAZIONE_TESTS_SESSIONS_ES_H_
#define FRAZIONE_TESTS_SESSIONS_ES_H_

#include <string>
#include <vector>

#include "language_sessions.h"

namespace sessions_es {

// The dialogue's fixed texts in Spanish, where the comma is written (es) and where the point is
// (es_MX): each cycle begins with the instructions and the prompt and ends with the menu.
inline const std::string kInstructions =
    "\nEscribe el número con «,» para los decimales y ( ) para la parte periódica\n"
    "Ej.:  5,34(567)  5:parte entera  34:anteperíodo  567:período\n\n";
// Dialogue opening for a locale that writes the point, used by the es_MX dialogue session at the
// start of both of its cycles. It differs from the text above in two places only, the quoted
// separator and the example 5.34(567), so a change of wording in one has to be made in the other.
// The leading newline leaves an empty line after the menu of the cycle before, and the two at the
// end leave one before the prompt. The command-line sessions expect none of this text, because a
// run with numbers as arguments never opens the dialogue.
inline const std::string kInstructionsWithPoint =
    "\nEscribe el número con «.» para los decimales y ( ) para la parte periódica\n"
    "Ej.:  5.34(567)  5:parte entera  34:anteperíodo  567:período\n\n";
// Kept apart from the instructions because the comma and the point variants share it. It ends in a
// space and no newline, and since the input comes through a pipe, the typed number does not appear
// in the output. That is why each expected answer in the dialogue begins with its own newline:
// after the prompt comes "\nParte entera: 5", not the digits 5,34(567). When the input ends at the
// prompt, as after the last Space in "\n 1e5\n ", the output closes with the prompt and a single
// newline, with no parts and no menu.
inline const std::string kPrompt = "¿Número? ";
// The last line of an answer or notice in the dialogue carries no newline of its own, so the first
// of the two here ends that line and the second makes the empty line above the menu. For 7/12 the
// output runs "= 0,58(3)", then this text. The key that follows is read from the same input as the
// numbers: in "5,34(567)\n 7/12\nq" the space after the first newline asks for another number, and
// q ends the run. Nothing is written after that key, so a dialogue ended by a key has this menu as
// its last text.
inline const std::string kMenu =
    "\n\n*   Espacio   *        Otro número\n"
    "*   Otra tecla   *     Fin\n";

// Holds no final newline, because what follows depends on the mode: in the dialogue the menu
// brings its own two, while on the command line the entry adds one to end the line and another for
// the empty line before the next answer. The parts are still shown before the notice, split at the
// first comma: 5,3,4 gives integer part 5 and antiperiod 3,4, and 1e5, with no separator, stays
// whole as the integer part. A refused number does not stop the run: 2,5 after 5,3,4 is still
// answered, and the exit status is 1.
inline const std::string kInvalid =
    "Número no válido: usa solo cifras, «,» para los decimales y ( ) para la parte periódica";
// For malformed input where the point is the separator. The es_MX command-line session shows how
// it is told from the notice about the comma: 5.3.4 has no comma but one point too many, so it
// gets this text, with parts 5 and 3.4, whereas 1,25 gets the other. Here it belongs to the last
// argument, so the entry adds just one newline; an argument placed after it would need a second
// one for the empty line between answers. Apart from the quoted separator the wording equals the
// comma variant, and the two must be changed together.
inline const std::string kInvalidWithPoint =
    "Número no válido: usa solo cifras, «.» para los decimales y ( ) para la parte periódica";
// Expected where the point is written and a comma turns up. In es_MX 1,25 could mean 125 or 1.25,
// so it is refused instead of being read either way, and since the comma does not split the number
// there, the whole of 1,25 is shown as the integer part with the other parts blank. The rule does
// not hold the other way round: under LANGUAGE=es both 1,2(3) and 1.2(3) give 111/90. In the
// dialogue the refusal is followed by the usual menu, and Space then lets 2.5 be answered with
// (25)/10.
inline const std::string kComma =
    "Número no válido: aquí la coma separa los miles. Para los decimales usa el punto, como en "
    "5.34(567)";

}  // namespace sessions_es

// An entry holds a name, the environment, the arguments, the input, the expected standard output
// and, where given, the exit status: 1 if an argument gets no answer, 2 for a wrong command line.
// With no numbers among the arguments, the input drives the dialogue. The strings above must stay
// defined before this vector, which copies their text during its own initialization. Spaces after
// a label matter: 12 has no separator, so "Anteperíodo:" is followed by two spaces, while 1,(3)
// has a comma with no digits before the period, so one space follows.
inline const std::vector<LanguageSession> kSpanishSessions = {
    // The dialogue in a pipe: a number, Space for another, a fraction, then another key ends it.
    {"es: dialogue, a number and a fraction",
     {"LANGUAGE=es"},
     {},
     "5,34(567)\n 7/12\nq",
     sessions_es::kInstructions + sessions_es::kPrompt +
         "\nParte entera: 5\nAnteperíodo: 34\nPeríodo: 567\n\n"
         "Fracción generatriz = (534567-534)/99900 = 534033/99900" +
         sessions_es::kMenu + sessions_es::kInstructions + sessions_es::kPrompt +
         "\nParte entera: 0\nAnteperíodo: 58\nPeríodo: 3\n\n"
         "Número decimal = 7/12 = 0,58(3)" +
         sessions_es::kMenu},
    // An empty line, a malformed number, and input that ends at the prompt.
    {"es: dialogue, an empty line, a malformed number, end of input at the prompt",
     {"LANGUAGE=es"},
     {},
     "\n 1e5\n ",
     sessions_es::kInstructions + sessions_es::kPrompt +
         "\nParte entera: 0\nAnteperíodo:  \nPeríodo:  \n\n"
         "Fracción generatriz = (0)/1" +
         sessions_es::kMenu + sessions_es::kInstructions + sessions_es::kPrompt +
         "\nParte entera: 1e5\nAnteperíodo:  \nPeríodo:  \n\n" + sessions_es::kInvalid +
         sessions_es::kMenu + sessions_es::kInstructions + sessions_es::kPrompt + "\n"},
    // Where the point is written the instructions say so, and a comma is refused.
    {"es_MX: dialogue, the point written and the comma refused",
     {"LANG=es_MX.UTF-8"},
     {},
     "1,25\n 2.5\nx",
     sessions_es::kInstructionsWithPoint + sessions_es::kPrompt +
         "\nParte entera: 1,25\nAnteperíodo:  \nPeríodo:  \n\n" + sessions_es::kComma +
         sessions_es::kMenu + sessions_es::kInstructionsWithPoint + sessions_es::kPrompt +
         "\nParte entera: 2\nAnteperíodo: 5\nPeríodo:  \n\n"
         "Fracción generatriz = (25)/10" +
         sessions_es::kMenu},

    // Every kind of number, written with the comma: (IAP - IA)/(9s and 0s), or (IA)/(1 and 0s).
    {"es: periodic numbers",
     {"LANGUAGE=es"},
     {"5,34(567)", "1,(3)", ",(3)", "0,0(12)", "0,(9)"},
     "",
     "Parte entera: 5\nAnteperíodo: 34\nPeríodo: 567\n\n"
     "Fracción generatriz = (534567-534)/99900 = 534033/99900\n"
     "\n"
     "Parte entera: 1\nAnteperíodo: \nPeríodo: 3\n\n"
     "Fracción generatriz = (13-1)/9 = 12/9\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: \nPeríodo: 3\n\n"
     "Fracción generatriz = (3-0)/9 = 3/9\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: 0\nPeríodo: 12\n\n"
     "Fracción generatriz = (12-0)/990 = 12/990\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: \nPeríodo: 9\n\n"
     "Fracción generatriz = (9-0)/9 = 9/9\n"},
    {"es: terminating numbers, integers, leading zeros",
     {"LANGUAGE=es"},
     {"2,5", ",5", "007,50", "12", "0"},
     "",
     "Parte entera: 2\nAnteperíodo: 5\nPeríodo:  \n\n"
     "Fracción generatriz = (25)/10\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: 5\nPeríodo:  \n\n"
     "Fracción generatriz = (5)/10\n"
     "\n"
     "Parte entera: 007\nAnteperíodo: 50\nPeríodo:  \n\n"
     "Fracción generatriz = (750)/100\n"
     "\n"
     "Parte entera: 12\nAnteperíodo:  \nPeríodo:  \n\n"
     "Fracción generatriz = (12)/1\n"
     "\n"
     "Parte entera: 0\nAnteperíodo:  \nPeríodo:  \n\n"
     "Fracción generatriz = (0)/1\n"},
    {"es: negative numbers",
     {"LANGUAGE=es"},
     {"-5,(3)", "-1,2(3)", "-0,5", "-0,(3)"},
     "",
     "Parte entera: -5\nAnteperíodo: \nPeríodo: 3\n\n"
     "Fracción generatriz = (-53--5)/9 = -48/9\n"
     "\n"
     "Parte entera: -1\nAnteperíodo: 2\nPeríodo: 3\n\n"
     "Fracción generatriz = (-123--12)/90 = -111/90\n"
     "\n"
     "Parte entera: -0\nAnteperíodo: 5\nPeríodo:  \n\n"
     "Fracción generatriz = (-5)/10\n"
     "\n"
     "Parte entera: -0\nAnteperíodo: \nPeríodo: 3\n\n"
     "Fracción generatriz = (-3-0)/9 = -3/9\n"},
    // Spanish reads the point as well as the comma: the same answer.
    {"es: the comma and the point both read",
     {"LANGUAGE=es"},
     {"1,2(3)", "1.2(3)"},
     "",
     "Parte entera: 1\nAnteperíodo: 2\nPeríodo: 3\n\n"
     "Fracción generatriz = (123-12)/90 = 111/90\n"
     "\n"
     "Parte entera: 1\nAnteperíodo: 2\nPeríodo: 3\n\n"
     "Fracción generatriz = (123-12)/90 = 111/90\n"},

    // Fractions to decimals: terminating, pure, mixed, negative, whole, and a zero denominator.
    {"es: fractions to decimals",
     {"LANGUAGE=es"},
     {"3/4", "1/3", "19779/3700", "-7/12", "12/4"},
     "",
     "Parte entera: 0\nAnteperíodo: 75\nPeríodo:  \n\n"
     "Número decimal = 3/4 = 0,75\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: \nPeríodo: 3\n\n"
     "Número decimal = 1/3 = 0,(3)\n"
     "\n"
     "Parte entera: 5\nAnteperíodo: 34\nPeríodo: 567\n\n"
     "Número decimal = 19779/3700 = 5,34(567)\n"
     "\n"
     "Parte entera: -0\nAnteperíodo: 58\nPeríodo: 3\n\n"
     "Número decimal = -7/12 = -0,58(3)\n"
     "\n"
     "Parte entera: 3\nAnteperíodo:  \nPeríodo:  \n\n"
     "Número decimal = 12/4 = 3\n"},
    {"es: a zero denominator",
     {"LANGUAGE=es"},
     {"22/7", "5/0"},
     "",
     "Parte entera: 3\nAnteperíodo: \nPeríodo: 142857\n\n"
     "Número decimal = 22/7 = 3,(142857)\n"
     "\n"
     "Parte entera: 5/0\nAnteperíodo:  \nPeríodo:  \n\n"
     "Fracción no válida: el denominador es 0, y no se puede dividir entre 0\n",
     1},

    // -r: the line of the fraction in lowest terms, no "/1" under a whole number.
    {"es: -r",
     {"LANGUAGE=es"},
     {"-r", "5,34(567)", "-0,(3)", "0,(9)", "0,0", "12/4", "-7/12"},
     "",
     "Parte entera: 5\nAnteperíodo: 34\nPeríodo: 567\n\n"
     "Fracción generatriz = (534567-534)/99900 = 534033/99900\n"
     "Fracción irreducible = 19779/3700\n"
     "\n"
     "Parte entera: -0\nAnteperíodo: \nPeríodo: 3\n\n"
     "Fracción generatriz = (-3-0)/9 = -3/9\n"
     "Fracción irreducible = -1/3\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: \nPeríodo: 9\n\n"
     "Fracción generatriz = (9-0)/9 = 9/9\n"
     "Fracción irreducible = 1\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: 0\nPeríodo:  \n\n"
     "Fracción generatriz = (0)/10\n"
     "Fracción irreducible = 0\n"
     "\n"
     "Parte entera: 3\nAnteperíodo:  \nPeríodo:  \n\n"
     "Número decimal = 12/4 = 3\n"
     "Fracción irreducible = 3\n"
     "\n"
     "Parte entera: -0\nAnteperíodo: 58\nPeríodo: 3\n\n"
     "Número decimal = -7/12 = -0,58(3)\n"
     "Fracción irreducible = -7/12\n"},

    // -s: the explanation, one step to a line, behind an empty line.
    {"es: -s, a pure periodic number",
     {"LANGUAGE=es"},
     {"-s", "2,(45)"},
     "",
     "Parte entera: 2\nAnteperíodo: \nPeríodo: 45\n\n"
     "Fracción generatriz = (245-2)/99 = 243/99\n\n"
     "2,(45) es un número decimal periódico puro: el período, 45, empieza en la primera cifra "
     "decimal.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal ni "
     "paréntesis, menos la parte entera, y por denominador tantos nueves como cifras tiene el "
     "período.\n"
     "Numerador: 245 - 2 = 243.\n"
     "Denominador: 99, es decir, un 9 por cada una de las 2 cifras del período.\n"
     "Esto es así porque 2,(45) · 100 = 245,(45), que tiene el mismo período que 2,(45); al "
     "restar, el período se anula: 2,(45) · (100 - 1) = 245 - 2, es decir, 2,(45) · 99 = 243.\n"
     "Por tanto, 2,(45) = 243/99.\n"
     "Comprobación: 243 : 99 = 2,4545... = 2,(45)\n"},
    {"es: -rs, a mixed periodic number",
     {"LANGUAGE=es"},
     {"-rs", "5,34(567)"},
     "",
     "Parte entera: 5\nAnteperíodo: 34\nPeríodo: 567\n\n"
     "Fracción generatriz = (534567-534)/99900 = 534033/99900\n"
     "Fracción irreducible = 19779/3700\n\n"
     "5,34(567) es un número decimal periódico mixto: el período es 567, y entre la parte entera "
     "y el período está el anteperíodo, 34.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal ni "
     "paréntesis, menos el número formado por las cifras que van antes del período, y por "
     "denominador tantos nueves como cifras tiene el período, seguidos de tantos ceros como "
     "cifras tiene el anteperíodo.\n"
     "Numerador: 534567 - 534 = 534033.\n"
     "Denominador: 99900, es decir, un 9 por cada una de las 3 cifras del período, seguidos de un "
     "0 por cada una de las 2 cifras del anteperíodo.\n"
     "Esto es así porque 5,34(567) · 100000 = 534567,(567) y 5,34(567) · 100 = 534,(567), dos "
     "números con el mismo período; al restar, el período se anula: 5,34(567) · (100000 - 100) = 534567 - 534, es "
     "decir, 5,34(567) · 99900 = 534033.\n"
     "Por tanto, 5,34(567) = 534033/99900.\n"
     "Simplificación: m.c.d.(534033, 99900) = 27; 534033 : 27 = 19779 y 99900 : 27 = 3700, así "
     "que 534033/99900 = 19779/3700.\n"
     "3700 = 2^2 · 5^2 · 37: contiene los factores 2 y 5, y también un factor distinto de 2 y de "
     "5, así que 19779/3700 genera un número decimal periódico mixto.\n"
     "Comprobación: 19779 : 3700 = 5,34567567... = 5,34(567)\n"},
    // One digit of period and of antiperiod: the singular phrases, "seguido de".
    {"es: -s, a period of nines behind an antiperiod",
     {"LANGUAGE=es"},
     {"-s", "0,4(9)"},
     "",
     "Parte entera: 0\nAnteperíodo: 4\nPeríodo: 9\n\n"
     "Fracción generatriz = (49-4)/90 = 45/90\n\n"
     "0,4(9) es un número decimal periódico mixto: el período es 9, y entre la parte entera y el "
     "período está el anteperíodo, 4.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal ni "
     "paréntesis, menos el número formado por las cifras que van antes del período, y por "
     "denominador tantos nueves como cifras tiene el período, seguidos de tantos ceros como "
     "cifras tiene el anteperíodo.\n"
     "Numerador: 49 - 4 = 45.\n"
     "Denominador: 90, es decir, un 9 por la única cifra del período, seguido de un 0 por la "
     "única cifra del anteperíodo.\n"
     "Esto es así porque 0,4(9) · 100 = 49,(9) y 0,4(9) · 10 = 4,(9), dos números con el mismo "
     "período; al restar, el período se anula: 0,4(9) · (100 - 10) = 49 - 4, es decir, 0,4(9) · 90 = 45.\n"
     "Por tanto, 0,4(9) = 45/90.\n"
     "Atención: ninguna división da un período formado solo por nueves; de hecho, 0,4(9) = 0,5, "
     "el número que se obtiene quitando el período y sumando 1 a la última cifra que queda.\n"
     "Comprobación: 45 : 90 = 0,5 = 0,4(9)\n"},
    {"es: -s, 0,(9)",
     {"LANGUAGE=es"},
     {"-s", "0,(9)"},
     "",
     "Parte entera: 0\nAnteperíodo: \nPeríodo: 9\n\n"
     "Fracción generatriz = (9-0)/9 = 9/9\n\n"
     "0,(9) es un número decimal periódico puro: el período, 9, empieza en la primera cifra "
     "decimal.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal ni "
     "paréntesis, menos la parte entera, y por denominador tantos nueves como cifras tiene el "
     "período.\n"
     "Numerador: 9 - 0 = 9.\n"
     "Denominador: 9, es decir, un 9 por la única cifra del período.\n"
     "Esto es así porque 0,(9) · 10 = 9,(9), que tiene el mismo período que 0,(9); al restar, el "
     "período se anula: 0,(9) · (10 - 1) = 9 - 0, es decir, 0,(9) · 9 = 9.\n"
     "Por tanto, 0,(9) = 9/9.\n"
     "Atención: ninguna división da un período formado solo por nueves; de hecho, 0,(9) = 1, el "
     "número que se obtiene quitando el período y sumando 1 a la última cifra que queda.\n"
     "Comprobación: 9 : 9 = 1 = 0,(9)\n"},
    // A period that could be shorter, the sign, and the reduction with its sign.
    {"es: -rs, a negative number with a longer period than it needs",
     {"LANGUAGE=es"},
     {"-rs", "-0,3(3)"},
     "",
     "Parte entera: -0\nAnteperíodo: 3\nPeríodo: 3\n\n"
     "Fracción generatriz = (-33--3)/90 = -30/90\n"
     "Fracción irreducible = -1/3\n\n"
     "-0,3(3) es un número decimal periódico mixto: el período es 3, y entre la parte entera y el "
     "período está el anteperíodo, 3.\n"
     "Pero como período se toma siempre el más corto posible y que empiece lo antes posible: "
     "-0,3(3) se escribe -0,(3), un número decimal periódico puro. Aquí se siguen las cifras tal "
     "como están escritas: la fracción irreducible que sale es la misma.\n"
     "El número es negativo: se halla la fracción generatriz de 0,3(3) y luego se le pone delante "
     "el signo menos.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal ni "
     "paréntesis, menos el número formado por las cifras que van antes del período, y por "
     "denominador tantos nueves como cifras tiene el período, seguidos de tantos ceros como "
     "cifras tiene el anteperíodo.\n"
     "Numerador: 33 - 3 = 30.\n"
     "Denominador: 90, es decir, un 9 por la única cifra del período, seguido de un 0 por la "
     "única cifra del anteperíodo.\n"
     "Esto es así porque 0,3(3) · 100 = 33,(3) y 0,3(3) · 10 = 3,(3), dos números con el mismo "
     "período; al restar, el período se anula: 0,3(3) · (100 - 10) = 33 - 3, es decir, 0,3(3) · 90 = 30.\n"
     "Por tanto, 0,3(3) = 30/90 y, con el signo, -0,3(3) = -30/90.\n"
     "Simplificación: m.c.d.(30, 90) = 30; 30 : 30 = 1 y 90 : 30 = 3, así que -30/90 = -1/3.\n"
     "3 es un número primo: no contiene ni el factor 2 ni el factor 5, así que 1/3 genera un "
     "número decimal periódico puro.\n"
     "Comprobación: -1 : 3 = -0,333... = -0,3(3)\n"},
    // A terminating number typed with the point: the explanation writes it with the comma; the
    // division drops the last zero.
    {"es: -s, a terminating number typed with the point",
     {"LANGUAGE=es"},
     {"-s", "2.50"},
     "",
     "Parte entera: 2\nAnteperíodo: 50\nPeríodo:  \n\n"
     "Fracción generatriz = (250)/100\n\n"
     "2,50 es un número decimal exacto: tiene 2 cifras en la parte decimal y no tiene período.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal y por "
     "denominador un 1 seguido de tantos ceros como cifras decimales tiene el número.\n"
     "Numerador: 250.\n"
     "Denominador: 100, es decir, un 1 seguido de un 0 por cada una de las 2 cifras decimales.\n"
     "En efecto, 2,50 · 100 = 250.\n"
     "Por tanto, 2,50 = 250/100.\n"
     "Comprobación: 250 : 100 = 2,5 = 2,50\n"},
    {"es: -rs, a terminating number reduced",
     {"LANGUAGE=es"},
     {"-rs", "0,125"},
     "",
     "Parte entera: 0\nAnteperíodo: 125\nPeríodo:  \n\n"
     "Fracción generatriz = (125)/1000\n"
     "Fracción irreducible = 1/8\n\n"
     "0,125 es un número decimal exacto: tiene 3 cifras en la parte decimal y no tiene período.\n"
     "La fracción generatriz tiene por numerador el número escrito sin separador decimal y por "
     "denominador un 1 seguido de tantos ceros como cifras decimales tiene el número.\n"
     "Numerador: 125.\n"
     "Denominador: 1000, es decir, un 1 seguido de un 0 por cada una de las 3 cifras decimales.\n"
     "En efecto, 0,125 · 1000 = 125.\n"
     "Por tanto, 0,125 = 125/1000.\n"
     "Simplificación: m.c.d.(125, 1000) = 125; 125 : 125 = 1 y 1000 : 125 = 8, así que "
     "125/1000 = 1/8.\n"
     "8 = 2^3: contiene solo el factor 2, así que 1/8 genera un número decimal exacto.\n"
     "Comprobación: 1 : 8 = 0,125\n"},
    // -s of fractions: a mixed period, a reduction to a terminating decimal, a negative whole.
    {"es: -s, a fraction with a mixed period",
     {"LANGUAGE=es"},
     {"-s", "7/12"},
     "",
     "Parte entera: 0\nAnteperíodo: 58\nPeríodo: 3\n\n"
     "Número decimal = 7/12 = 0,58(3)\n\n"
     "Simplificación: m.c.d.(7, 12) = 1, así que 7/12 ya es irreducible.\n"
     "12 = 2^2 · 3: contiene el factor 2 y también un factor distinto de 2 y de 5, así que 7/12 "
     "genera un número decimal periódico mixto.\n"
     "El anteperíodo tiene tantas cifras como indica el exponente de 2, es decir, 2.\n"
     "En la división entre 12, el resto nunca es 0, porque 12 tiene algún factor distinto de 2 y "
     "de 5; los restos posibles son solo 11 (de 1 a 11), así que tarde o temprano un resto se repite, y "
     "a partir de ahí se repiten también las cifras: el período tiene 1 cifra.\n"
     "7 : 12 = 0,5833...: el período 3 se repite sin fin.\n"
     "Por tanto, 7/12 = 0,58(3)\n"
     "Comprobación: 0,58(3) = (583-58)/900 = 525/900 = 7/12\n"},
    {"es: -s, a fraction with a pure period",
     {"LANGUAGE=es"},
     {"-s", "5/7"},
     "",
     "Parte entera: 0\nAnteperíodo: \nPeríodo: 714285\n\n"
     "Número decimal = 5/7 = 0,(714285)\n\n"
     "Simplificación: m.c.d.(5, 7) = 1, así que 5/7 ya es irreducible.\n"
     "7 es un número primo: no contiene ni el factor 2 ni el factor 5, así que 5/7 genera un "
     "número decimal periódico puro.\n"
     "En la división entre 7, el resto nunca es 0, porque 7 tiene algún factor distinto de 2 y de "
     "5; los restos posibles son solo 6 (de 1 a 6), así que tarde o temprano un resto se repite, y a "
     "partir de ahí se repiten también las cifras: el período tiene 6 cifras.\n"
     "5 : 7 = 0,714285714285...: el período 714285 se repite sin fin.\n"
     "Por tanto, 5/7 = 0,(714285)\n"
     "Comprobación: 0,(714285) = (714285-0)/999999 = 714285/999999 = 5/7\n"},
    {"es: -s, a fraction reduced",
     {"LANGUAGE=es"},
     {"-s", "30/8"},
     "",
     "Parte entera: 3\nAnteperíodo: 75\nPeríodo:  \n\n"
     "Número decimal = 30/8 = 3,75\n\n"
     "Simplificación: m.c.d.(30, 8) = 2; 30 : 2 = 15 y 8 : 2 = 4, así que 30/8 = 15/4.\n"
     "4 = 2^2: contiene solo el factor 2, así que 15/4 genera un número decimal exacto.\n"
     "Hay tantas cifras decimales como indica el exponente de 2, es decir, 2.\n"
     "15 : 4 = 3 con resto 3: la parte entera es 3.\n"
     "15 : 4 = 3,75: la división termina con resto 0.\n"
     "Por tanto, 30/8 = 3,75\n"
     "Comprobación: 3,75 = 375/100 = 15/4\n"},
    {"es: -s, a negative apparent fraction",
     {"LANGUAGE=es"},
     {"-s", "-12/4"},
     "",
     "Parte entera: -3\nAnteperíodo:  \nPeríodo:  \n\n"
     "Número decimal = -12/4 = -3\n\n"
     "La fracción es negativa: se trabaja con 12/4 y al final se pone el signo menos.\n"
     "Simplificación: m.c.d.(12, 4) = 4; 12 : 4 = 3 y 4 : 4 = 1, así que 12/4 = 3/1, es decir, "
     "3.\n"
     "12/4 es una fracción aparente: 12 : 4 = 3, un número entero.\n"
     "Con el signo: -12/4 = -3\n"
     "Comprobación: -3 · 4 = -12\n"},

    // The notices: a malformed number, and the comma where it separates thousands.
    {"es: a malformed number",
     {"LANGUAGE=es"},
     {"5,3,4", "2,5"},
     "",
     "Parte entera: 5\nAnteperíodo: 3,4\nPeríodo:  \n\n" + sessions_es::kInvalid +
         "\n"
         "\n"
         "Parte entera: 2\nAnteperíodo: 5\nPeríodo:  \n\n"
         "Fracción generatriz = (25)/10\n",
     1},
    // Dots behind a period that repeats: the line that says how it was read, with the comma;
    // dots behind digits that repeat nothing.
    {"es: dots",
     {"LANGUAGE=es"},
     {"1,24333...", "0,3..."},
     "",
     "Leído como 1,24(3): si el período es otro, escríbelo entre paréntesis.\n"
     "Parte entera: 1\nAnteperíodo: 24\nPeríodo: 3\n\n"
     "Fracción generatriz = (1243-124)/900 = 1119/900\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: 3...\nPeríodo:  \n\n"
     "No se reconoce el período: antes de los puntos suspensivos, el período tiene que aparecer al "
     "menos dos veces seguidas, como en 0,5833... (período 3) o 0,1212... (período 12). O escribe "
     "el período entre paréntesis, como 0,58(3). Si el número no es periódico, escríbelo sin "
     "puntos suspensivos.\n",
     1},
    {"es_MX: the point written, the comma refused, a malformed number",
     {"LANG=es_MX.UTF-8"},
     {"5.34(567)", "7/12", "1,25", "5.3.4"},
     "",
     "Parte entera: 5\nAnteperíodo: 34\nPeríodo: 567\n\n"
     "Fracción generatriz = (534567-534)/99900 = 534033/99900\n"
     "\n"
     "Parte entera: 0\nAnteperíodo: 58\nPeríodo: 3\n\n"
     "Número decimal = 7/12 = 0.58(3)\n"
     "\n"
     "Parte entera: 1,25\nAnteperíodo:  \nPeríodo:  \n\n" +
         sessions_es::kComma +
         "\n"
         "\n"
         "Parte entera: 5\nAnteperíodo: 3.4\nPeríodo:  \n\n" +
         sessions_es::kInvalidWithPoint + "\n",
     1},

    // The usage, with the comma in its examples and the list of languages.
    {"es: --help",
     {"LANGUAGE=es"},
     {"--help"},
     "",
     "Uso: frazione [OPCIÓN]... [NÚMERO]...\n"
     "Halla la fracción generatriz de un número decimal con el período entre ( ).\n"
     "\n"
     "Sin NÚMERO, abre el diálogo: pide un número, muestra sus partes y la fracción;\n"
     "después, la tecla Espacio pide otro número y cualquier otra tecla termina.\n"
     "Con NÚMERO (uno o varios), responde a cada uno, por orden, y termina.\n"
     "\n"
     "Ej.:  frazione '5,34(567)'     5:parte entera  34:anteperíodo  567:período\n"
     "      Fracción generatriz = (534567-534)/99900 = 534033/99900\n"
     "Una fracción, como 19779/3700, da su número decimal con anteperíodo y período:\n"
     "      Número decimal = 19779/3700 = 5,34(567)\n"
     "\n"
     "Opciones:\n"
     "  -r, --riduci   muestra también la fracción irreducible\n"
     "                 (Ej.: Fracción irreducible = 19779/3700)\n"
     "  -s, --spiega   explica de dónde salen el numerador y el denominador\n"
     "  --lingua=IDIOMA\n"
     "                 escribe en IDIOMA, uno de it, es, pt, en; sin esta opción el\n"
     "                 idioma se toma de LANGUAGE, LC_ALL, LC_MESSAGES o LANG\n"
     "  -h, --help     muestra esta ayuda y sale\n"
     "  -V, --version  muestra la versión y sale\n"
     "  --             los argumentos que siguen son números, aunque empiecen por -\n"
     "Las opciones cortas se pueden juntar: -rs equivale a -r -s.\n"
     "\n"
     "Estado de salida: 0 si todos los números son válidos y tienen su respuesta\n"
     "completa; 1 si alguno no es válido o se queda sin respuesta completa (supera\n"
     "los límites de esta versión); 2 si la línea de comandos es incorrecta.\n"
     "\n"
     "Una expresión, como '(0,(3) + 1,2(6)) · 0,75', da su valor: cada número decimal\n"
     "se convierte en su fracción generatriz, y con -s se ven los pasos. Las operaciones son\n"
     "+ - · : y ^ (con un exponente entero), con paréntesis, corchetes y llaves ( ) [ ] { }.\n"},
    // An unknown language is a wrong command line: its one line goes to standard error, and
    // nothing to standard output.
    {"es: an unknown --lingua", {"LANGUAGE=es"}, {"--lingua=fr", "7/12"}, "", "", 2},
};

#endif  // FRAZIONE_TESTS_SESSIONS_ES_H_
