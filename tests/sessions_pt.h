// Sessions in Portuguese, written out by hand from the rules and po/pt.po.
#ifndef FRAZIONE_TESTS_SESSIONS_PT_H_
#define FRAZIONE_TESTS_SESSIONS_PT_H_

#include <vector>

#include "language_sessions.h"

namespace sessions_pt {

// How every cycle of the dialogue begins: the instructions, the empty line and the prompt.
inline const std::string kStart =
    "\nDigite um número com vírgula (ou ponto) e o período entre ( )\n"
    "Ex.:  5,34(567)  5:parte inteira  34:antiperíodo  567:período\n"
    "\n"
    "número? ";
// Follows an answer whose last line is left open, whether that is the fraction itself or, with -r,
// the reduced line such as 37/30; the two leading newlines close that line and leave an empty one.
// It appears once for each number answered, not once for each prompt: the input "\n 0,(3)\n "
// gives three openings but two menus, because the third prompt meets the end of the input and is
// followed by a newline alone. The final newline here and the one that begins the opening text
// together make the empty line between two cycles.
inline const std::string kMenu =
    "\n\n*   Espaço   *          Outro número\n"
    "*   Outra tecla   *     Fim\n";
// One text is enough here, with no variant for the point, because Portuguese reads both separators
// and the message names both. It carries no newline, so each use has to supply its own: two after
// 5,3,4 and 1e5, to end the line and separate the next answer, and one after a5,3, which comes
// last. Other refusals have their own wording, written out in their entries: 5/0 names the zero
// denominator, and 0,3... explains that a period must appear at least twice before the dots. In
// those joins with +, one operand must be a std::string, since two literals cannot be added.
inline const std::string kInvalid =
    "Número inválido: use algarismos, a vírgula (ou o ponto) e ( ) para o período, como em 5,34(567)";

}  // namespace sessions_pt

// Entries choose Portuguese in turn through LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and once
// through --lingua=pt, which must win over an English LANG. The expected figures follow the digits
// as typed, so they can be checked by hand: 0,3(33) gives 333 - 3 = 330 over two nines and one
// zero, 990, although 0,(3) is the same number. Only the reduced line divides by the common
// factor: 5,34(567) gives 534033/99900, and dividing both by 27 gives 19779/3700. Leading zeros
// stay in the parts but not in the fraction, as in 007,25, which gives 725/100.
inline const std::vector<LanguageSession> kPortugueseSessions = {
    // The dialogue through a pipe: a number, Space, a fraction, then another key ends it.
    {"pt: dialogue, a number and a fraction",
     {"LANGUAGE=pt"},
     {},
     "5,34(567)\n 7/12\nq",
     sessions_pt::kStart +
         "\n"
         "Parte inteira: 5\n"
         "Antiperíodo: 34\n"
         "Período: 567\n"
         "\n"
         "Fração geratriz = (534567-534)/99900 = 534033/99900" +
         sessions_pt::kMenu + sessions_pt::kStart +
         "\n"
         "Parte inteira: 0\n"
         "Antiperíodo: 58\n"
         "Período: 3\n"
         "\n"
         "Número decimal = 7/12 = 0,58(3)" +
         sessions_pt::kMenu},
    // An empty line is 0; Space asks again, and the input ends at the prompt.
    {"pt: dialogue, an empty line, then the input ends at the prompt",
     {"LANG=pt_BR.UTF-8"},
     {},
     "\n 0,(3)\n ",
     sessions_pt::kStart +
         "\n"
         "Parte inteira: 0\n"
         "Antiperíodo:  \n"
         "Período:  \n"
         "\n"
         "Fração geratriz = (0)/1" +
         sessions_pt::kMenu + sessions_pt::kStart +
         "\n"
         "Parte inteira: 0\n"
         "Antiperíodo: \n"
         "Período: 3\n"
         "\n"
         "Fração geratriz = (3-0)/9 = 3/9" +
         sessions_pt::kMenu + sessions_pt::kStart + "\n"},

    // The dialogue with -r: the reduced line under the fraction, then the menu.
    {"pt: dialogue with -r",
     {"LC_MESSAGES=pt_BR.UTF-8"},
     {"-r"},
     "1,2(3)\nx",
     sessions_pt::kStart +
         "\n"
         "Parte inteira: 1\n"
         "Antiperíodo: 2\n"
         "Período: 3\n"
         "\n"
         "Fração geratriz = (123-12)/90 = 111/90\n"
         "Fração irredutível = 37/30" +
         sessions_pt::kMenu},

    // Every kind of number, from the command line.
    {"pt: pure periodic numbers",
     {"LANGUAGE=pt"},
     {"0,(3)", "2,(03)", ",(3)"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: \n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (3-0)/9 = 3/9\n"
     "\n"
     "Parte inteira: 2\n"
     "Antiperíodo: \n"
     "Período: 03\n"
     "\n"
     "Fração geratriz = (203-2)/99 = 201/99\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: \n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (3-0)/9 = 3/9\n"},
    {"pt: mixed periodic numbers",
     {"LC_ALL=pt_BR.UTF-8"},
     {"1,2(3)", "5,34(567)", "0,0(3)"},
     "",
     "Parte inteira: 1\n"
     "Antiperíodo: 2\n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (123-12)/90 = 111/90\n"
     "\n"
     "Parte inteira: 5\n"
     "Antiperíodo: 34\n"
     "Período: 567\n"
     "\n"
     "Fração geratriz = (534567-534)/99900 = 534033/99900\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: 0\n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (3-0)/90 = 3/90\n"},
    {"pt: terminating numbers, with and without an integer part, and leading zeros",
     {"LANGUAGE=pt"},
     {"1,25", ",5", "05,30", "007,25"},
     "",
     "Parte inteira: 1\n"
     "Antiperíodo: 25\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (125)/100\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: 5\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (5)/10\n"
     "\n"
     "Parte inteira: 05\n"
     "Antiperíodo: 30\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (530)/100\n"
     "\n"
     "Parte inteira: 007\n"
     "Antiperíodo: 25\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (725)/100\n"},
    {"pt: integers",
     {"LANGUAGE=pt"},
     {"5", "5,", "0"},
     "",
     "Parte inteira: 5\n"
     "Antiperíodo:  \n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (5)/1\n"
     "\n"
     "Parte inteira: 5\n"
     "Antiperíodo: \n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (5)/1\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo:  \n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (0)/1\n"},
    {"pt: negative numbers",
     {"LANGUAGE=pt"},
     {"-5,(3)", "-5,3", "-0,(3)"},
     "",
     "Parte inteira: -5\n"
     "Antiperíodo: \n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (-53--5)/9 = -48/9\n"
     "\n"
     "Parte inteira: -5\n"
     "Antiperíodo: 3\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (-53)/10\n"
     "\n"
     "Parte inteira: -0\n"
     "Antiperíodo: \n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (-3-0)/9 = -3/9\n"},
    {"pt: periods of nines",
     {"LANGUAGE=pt"},
     {"0,(9)", "0,1(9)"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: \n"
     "Período: 9\n"
     "\n"
     "Fração geratriz = (9-0)/9 = 9/9\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: 1\n"
     "Período: 9\n"
     "\n"
     "Fração geratriz = (19-1)/90 = 18/90\n"},

    // Fractions to decimals: terminating, pure, mixed, negative, an integer; a zero denominator.
    {"pt: fractions to decimals",
     {"LANGUAGE=pt"},
     {"3/8", "1/3", "19779/3700", "-7/12", "6/3"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 375\n"
     "Período:  \n"
     "\n"
     "Número decimal = 3/8 = 0,375\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: \n"
     "Período: 3\n"
     "\n"
     "Número decimal = 1/3 = 0,(3)\n"
     "\n"
     "Parte inteira: 5\n"
     "Antiperíodo: 34\n"
     "Período: 567\n"
     "\n"
     "Número decimal = 19779/3700 = 5,34(567)\n"
     "\n"
     "Parte inteira: -0\n"
     "Antiperíodo: 58\n"
     "Período: 3\n"
     "\n"
     "Número decimal = -7/12 = -0,58(3)\n"
     "\n"
     "Parte inteira: 2\n"
     "Antiperíodo:  \n"
     "Período:  \n"
     "\n"
     "Número decimal = 6/3 = 2\n"},
    {"pt: a zero denominator",
     {"LANGUAGE=pt"},
     {"5/0"},
     "",
     "Parte inteira: 5/0\n"
     "Antiperíodo:  \n"
     "Período:  \n"
     "\n"
     "Fração inválida: o denominador é 0, e não se pode dividir por 0. Use um denominador "
     "diferente de 0.\n",
     1},

    // -r: the line of the fraction in lowest terms, of numbers and of fractions.
    {"pt: -r",
     {"LANGUAGE=pt"},
     {"-r", "0,1(6)", "-0,5", "0,(9)", "7/12", "6/3"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 1\n"
     "Período: 6\n"
     "\n"
     "Fração geratriz = (16-1)/90 = 15/90\n"
     "Fração irredutível = 1/6\n"
     "\n"
     "Parte inteira: -0\n"
     "Antiperíodo: 5\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (-5)/10\n"
     "Fração irredutível = -1/2\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: \n"
     "Período: 9\n"
     "\n"
     "Fração geratriz = (9-0)/9 = 9/9\n"
     "Fração irredutível = 1\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: 58\n"
     "Período: 3\n"
     "\n"
     "Número decimal = 7/12 = 0,58(3)\n"
     "Fração irredutível = 7/12\n"
     "\n"
     "Parte inteira: 2\n"
     "Antiperíodo:  \n"
     "Período:  \n"
     "\n"
     "Número decimal = 6/3 = 2\n"
     "Fração irredutível = 2\n"},

    // -s: the explanation of numbers, each written with the comma.
    {"pt: -s, a pure periodic number",
     {"LANGUAGE=pt"},
     {"-s", "2,(03)"},
     "",
     "Parte inteira: 2\n"
     "Antiperíodo: \n"
     "Período: 03\n"
     "\n"
     "Fração geratriz = (203-2)/99 = 201/99\n"
     "\n"
     "2,(03) é uma dízima periódica simples: o período, 03, começa logo depois da vírgula.\n"
     "A fração geratriz tem como numerador o número escrito sem vírgula e sem parênteses, menos a "
     "parte inteira, e como denominador tantos noves quantos são os algarismos do período.\n"
     "Numerador: 203 - 2 = 201.\n"
     "Denominador: 99, ou seja, um 9 para cada um dos 2 algarismos do período.\n"
     "Por quê? Porque 2,(03) · 100 = 203,(03) tem o mesmo período que 2,(03); na subtração, o "
     "período se cancela: 2,(03) · (100 - 1) = 203 - 2, ou seja, 2,(03) · 99 = 201.\n"
     "Portanto, 2,(03) = 201/99.\n"
     "Verificação: 201 : 99 = 2,0303... = 2,(03)\n"},
    {"pt: -rs, a mixed periodic number",
     {"LANGUAGE=pt"},
     {"-rs", "5,34(567)"},
     "",
     "Parte inteira: 5\n"
     "Antiperíodo: 34\n"
     "Período: 567\n"
     "\n"
     "Fração geratriz = (534567-534)/99900 = 534033/99900\n"
     "Fração irredutível = 19779/3700\n"
     "\n"
     "5,34(567) é uma dízima periódica composta: o período é 567, e entre a vírgula e o período "
     "está o antiperíodo, 34.\n"
     "A fração geratriz tem como numerador o número escrito sem vírgula e sem parênteses, menos o "
     "número formado pelos algarismos que vêm antes do período, e como denominador tantos noves "
     "quantos são os algarismos do período, seguidos de tantos zeros quantos são os algarismos do "
     "antiperíodo.\n"
     "Numerador: 534567 - 534 = 534033.\n"
     "Denominador: 99900, ou seja, um 9 para cada um dos 3 algarismos do período, seguidos de um 0 "
     "para cada um dos 2 algarismos do antiperíodo.\n"
     "Por quê? Porque 5,34(567) · 100000 = 534567,(567) e 5,34(567) · 100 = 534,(567) têm o mesmo "
     "período; na subtração, o período se cancela: 5,34(567) · (100000 - 100) = 534567 - 534, ou "
     "seja, 5,34(567) · 99900 = 534033.\n"
     "Portanto, 5,34(567) = 534033/99900.\n"
     "Simplificação: mdc(534033, 99900) = 27; dividindo, 534033 : 27 = 19779 e 99900 : 27 = 3700, "
     "portanto 534033/99900 = 19779/3700.\n"
     "3700 = 2^2 · 5^2 · 37: contém os fatores 2 e 5 e também um fator diferente de 2 e de 5, "
     "portanto 19779/3700 gera uma dízima periódica composta.\n"
     "Verificação: 19779 : 3700 = 5,34567567... = 5,34(567)\n"},
    {"pt: -rs, a terminating number",
     {"LANGUAGE=pt"},
     {"-rs", "2,5"},
     "",
     "Parte inteira: 2\n"
     "Antiperíodo: 5\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (25)/10\n"
     "Fração irredutível = 5/2\n"
     "\n"
     "2,5 é um decimal exato: tem 1 algarismo depois da vírgula e nenhum período.\n"
     "A fração geratriz tem como numerador o número escrito sem a vírgula e como denominador 1 "
     "seguido de tantos zeros quantos são os algarismos depois da vírgula.\n"
     "Numerador: 25.\n"
     "Denominador: 10, ou seja, 1 seguido de um 0 para o único algarismo depois da vírgula.\n"
     "De fato, 2,5 · 10 = 25.\n"
     "Portanto, 2,5 = 25/10.\n"
     "Simplificação: mdc(25, 10) = 5; dividindo, 25 : 5 = 5 e 10 : 5 = 2, portanto 25/10 = 5/2.\n"
     "2 é um número primo: contém só o fator 2, portanto 5/2 gera um decimal exato.\n"
     "Verificação: 5 : 2 = 2,5\n"},
    {"pt: -s, a negative terminating number",
     {"LANGUAGE=pt"},
     {"-s", "-0,25"},
     "",
     "Parte inteira: -0\n"
     "Antiperíodo: 25\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (-25)/100\n"
     "\n"
     "-0,25 é um decimal exato: tem 2 algarismos depois da vírgula e nenhum período.\n"
     "O número é negativo: encontramos a fração geratriz de 0,25 e depois colocamos o sinal de "
     "menos na frente dela.\n"
     "A fração geratriz tem como numerador o número escrito sem a vírgula e como denominador 1 "
     "seguido de tantos zeros quantos são os algarismos depois da vírgula.\n"
     "Numerador: 25.\n"
     "Denominador: 100, ou seja, 1 seguido de um 0 para cada um dos 2 algarismos depois da "
     "vírgula.\n"
     "De fato, 0,25 · 100 = 25.\n"
     "Portanto, 0,25 = 25/100 e, com o sinal, -0,25 = -25/100.\n"
     "Verificação: -25 : 100 = -0,25\n"},
    // A period of nines: the decimal it equals is written with the comma too.
    {"pt: -rs, 0,(9)",
     {"LANGUAGE=pt"},
     {"-rs", "0,(9)"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: \n"
     "Período: 9\n"
     "\n"
     "Fração geratriz = (9-0)/9 = 9/9\n"
     "Fração irredutível = 1\n"
     "\n"
     "0,(9) é uma dízima periódica simples: o período, 9, começa logo depois da vírgula.\n"
     "A fração geratriz tem como numerador o número escrito sem vírgula e sem parênteses, menos a "
     "parte inteira, e como denominador tantos noves quantos são os algarismos do período.\n"
     "Numerador: 9 - 0 = 9.\n"
     "Denominador: 9, ou seja, um 9 para o único algarismo do período.\n"
     "Por quê? Porque 0,(9) · 10 = 9,(9) tem o mesmo período que 0,(9); na subtração, o período se "
     "cancela: 0,(9) · (10 - 1) = 9 - 0, ou seja, 0,(9) · 9 = 9.\n"
     "Portanto, 0,(9) = 9/9.\n"
     "Atenção: nenhuma divisão dá um período formado só por noves; de fato, 0,(9) = 1, o número "
     "que se obtém tirando o período e aumentando em 1 o último algarismo que sobrou.\n"
     "Simplificação: mdc(9, 9) = 9; dividindo, 9 : 9 = 1 e 9 : 9 = 1, portanto 9/9 = 1/1, ou seja, 1.\n"
     "Verificação: 1 : 1 = 1 = 0,(9)\n"},
    {"pt: -s, 0,1(9)",
     {"LANGUAGE=pt"},
     {"-s", "0,1(9)"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 1\n"
     "Período: 9\n"
     "\n"
     "Fração geratriz = (19-1)/90 = 18/90\n"
     "\n"
     "0,1(9) é uma dízima periódica composta: o período é 9, e entre a vírgula e o período está o "
     "antiperíodo, 1.\n"
     "A fração geratriz tem como numerador o número escrito sem vírgula e sem parênteses, menos o "
     "número formado pelos algarismos que vêm antes do período, e como denominador tantos noves "
     "quantos são os algarismos do período, seguidos de tantos zeros quantos são os algarismos do "
     "antiperíodo.\n"
     "Numerador: 19 - 1 = 18.\n"
     "Denominador: 90, ou seja, um 9 para o único algarismo do período, seguido de um 0 para o "
     "único algarismo do antiperíodo.\n"
     "Por quê? Porque 0,1(9) · 100 = 19,(9) e 0,1(9) · 10 = 1,(9) têm o mesmo período; na "
     "subtração, o período se cancela: 0,1(9) · (100 - 10) = 19 - 1, ou seja, 0,1(9) · 90 = 18.\n"
     "Portanto, 0,1(9) = 18/90.\n"
     "Atenção: nenhuma divisão dá um período formado só por noves; de fato, 0,1(9) = 0,2, o "
     "número que se obtém tirando o período e aumentando em 1 o último algarismo que sobrou.\n"
     "Verificação: 18 : 90 = 0,2 = 0,1(9)\n"},

    // A period that could be shorter: the fraction follows the digits as typed.
    {"pt: -s, a period written longer than it is",
     {"LANGUAGE=pt"},
     {"-s", "0,3(33)"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 3\n"
     "Período: 33\n"
     "\n"
     "Fração geratriz = (333-3)/990 = 330/990\n"
     "\n"
     "0,3(33) é uma dízima periódica composta: o período é 33, e entre a vírgula e o período está o "
     "antiperíodo, 3.\n"
     "Mas, por convenção, o período é o mais curto possível e começa o mais cedo possível: "
     "0,3(33) se escreve 0,(3), uma dízima periódica simples. Aqui seguimos os algarismos como foram "
     "escritos: na forma irredutível, a fração é a mesma.\n"
     "A fração geratriz tem como numerador o número escrito sem vírgula e sem parênteses, menos o "
     "número formado pelos algarismos que vêm antes do período, e como denominador tantos noves "
     "quantos são os algarismos do período, seguidos de tantos zeros quantos são os algarismos do "
     "antiperíodo.\n"
     "Numerador: 333 - 3 = 330.\n"
     "Denominador: 990, ou seja, um 9 para cada um dos 2 algarismos do período, seguidos de um 0 "
     "para o único algarismo do antiperíodo.\n"
     "Por quê? Porque 0,3(33) · 1000 = 333,(33) e 0,3(33) · 10 = 3,(33) têm o mesmo período; na "
     "subtração, o período se cancela: 0,3(33) · (1000 - 10) = 333 - 3, ou seja, 0,3(33) · 990 = "
     "330.\n"
     "Portanto, 0,3(33) = 330/990.\n"
     "Verificação: 330 : 990 = 0,33333... = 0,3(33)\n"},

    // -s: the explanation of fractions.
    {"pt: -s, a fraction with a mixed period",
     {"LANGUAGE=pt"},
     {"-s", "7/12"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 58\n"
     "Período: 3\n"
     "\n"
     "Número decimal = 7/12 = 0,58(3)\n"
     "\n"
     "Simplificação: mdc(7, 12) = 1, portanto 7/12 já é irredutível.\n"
     "12 = 2^2 · 3: contém o fator 2 e também um fator diferente de 2 e de 5, portanto 7/12 gera "
     "uma dízima periódica composta.\n"
     "O número de algarismos do antiperíodo é o expoente de 2, ou seja, 2.\n"
     "Na divisão por 12, o resto nunca é 0, porque 12 tem fatores diferentes de 2 e de 5; os "
     "restos possíveis são só 11 (de 1 a 11), então mais cedo ou mais tarde um resto se repete, e "
     "a partir daí os algarismos também se repetem: o período tem 1 algarismo.\n"
     "7 : 12 = 0,5833...: o período 3 se repete sem fim.\n"
     "Portanto, 7/12 = 0,58(3).\n"
     "Verificação: 0,58(3) = (583-58)/900 = 525/900 = 7/12\n"},
    {"pt: -rs, a fraction reduced to a terminating decimal",
     {"LANGUAGE=pt"},
     {"-rs", "6/8"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 75\n"
     "Período:  \n"
     "\n"
     "Número decimal = 6/8 = 0,75\n"
     "Fração irredutível = 3/4\n"
     "\n"
     "Simplificação: mdc(6, 8) = 2; dividindo, 6 : 2 = 3 e 8 : 2 = 4, portanto 6/8 = 3/4.\n"
     "4 = 2^2: contém só o fator 2, portanto 3/4 gera um decimal exato.\n"
     "O número de algarismos depois da vírgula é o expoente de 2, ou seja, 2.\n"
     "3 : 4 = 0,75: a divisão termina com resto 0.\n"
     "Portanto, 6/8 = 0,75.\n"
     "Verificação: 0,75 = 75/100 = 3/4\n"},
    {"pt: -s, a fraction with a pure period and an integer part",
     {"LANGUAGE=pt"},
     {"-s", "4/3"},
     "",
     "Parte inteira: 1\n"
     "Antiperíodo: \n"
     "Período: 3\n"
     "\n"
     "Número decimal = 4/3 = 1,(3)\n"
     "\n"
     "Simplificação: mdc(4, 3) = 1, portanto 4/3 já é irredutível.\n"
     "3 é um número primo: não contém nem o fator 2 nem o fator 5, portanto 4/3 gera uma dízima "
     "periódica simples.\n"
     "Na divisão por 3, o resto nunca é 0, porque 3 tem fatores diferentes de 2 e de 5; os restos "
     "possíveis são só 2 (de 1 a 2), então mais cedo ou mais tarde um resto se repete, e a partir "
     "daí os algarismos também se repetem: o período tem 1 algarismo.\n"
     "4 : 3 = 1 com resto 1: a parte inteira é 1.\n"
     "4 : 3 = 1,33...: o período 3 se repete sem fim.\n"
     "Portanto, 4/3 = 1,(3).\n"
     "Verificação: 1,(3) = (13-1)/9 = 12/9 = 4/3\n"},
    {"pt: -s, a fraction that is an integer",
     {"LANGUAGE=pt"},
     {"-s", "6/3"},
     "",
     "Parte inteira: 2\n"
     "Antiperíodo:  \n"
     "Período:  \n"
     "\n"
     "Número decimal = 6/3 = 2\n"
     "\n"
     "Simplificação: mdc(6, 3) = 3; dividindo, 6 : 3 = 2 e 3 : 3 = 1, portanto 6/3 = 2/1, ou seja, 2.\n"
     "6/3 é uma fração aparente: 6 : 3 = 2, um número inteiro.\n"
     "Verificação: 2 · 3 = 6\n"},

    {"pt: -s, a negative fraction",
     {"LANGUAGE=pt"},
     {"-s", "-1/4"},
     "",
     "Parte inteira: -0\n"
     "Antiperíodo: 25\n"
     "Período:  \n"
     "\n"
     "Número decimal = -1/4 = -0,25\n"
     "\n"
     "A fração é negativa: trabalhamos com 1/4 e, no final, colocamos o sinal de menos.\n"
     "Simplificação: mdc(1, 4) = 1, portanto 1/4 já é irredutível.\n"
     "4 = 2^2: contém só o fator 2, portanto 1/4 gera um decimal exato.\n"
     "O número de algarismos depois da vírgula é o expoente de 2, ou seja, 2.\n"
     "1 : 4 = 0,25: a divisão termina com resto 0.\n"
     "Portanto, 1/4 = 0,25.\n"
     "Com o sinal: -1/4 = -0,25\n"
     "Verificação: -0,25 = -25/100 = -1/4\n"},

    // Portuguese reads the comma and the point alike, and writes the comma.
    {"pt: a number with the comma and one with the point",
     {"LANGUAGE=pt"},
     {"1,2(3)", "1.2(3)"},
     "",
     "Parte inteira: 1\n"
     "Antiperíodo: 2\n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (123-12)/90 = 111/90\n"
     "\n"
     "Parte inteira: 1\n"
     "Antiperíodo: 2\n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (123-12)/90 = 111/90\n"},
    {"pt: -s, a number typed with the point is explained with the comma",
     {"LANGUAGE=pt"},
     {"-s", "1.5"},
     "",
     "Parte inteira: 1\n"
     "Antiperíodo: 5\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (15)/10\n"
     "\n"
     "1,5 é um decimal exato: tem 1 algarismo depois da vírgula e nenhum período.\n"
     "A fração geratriz tem como numerador o número escrito sem a vírgula e como denominador 1 "
     "seguido de tantos zeros quantos são os algarismos depois da vírgula.\n"
     "Numerador: 15.\n"
     "Denominador: 10, ou seja, 1 seguido de um 0 para o único algarismo depois da vírgula.\n"
     "De fato, 1,5 · 10 = 15.\n"
     "Portanto, 1,5 = 15/10.\n"
     "Verificação: 15 : 10 = 1,5\n"},

    // Notices: malformed numbers, and dots read or not.
    {"pt: malformed numbers",
     {"LANGUAGE=pt"},
     {"5,3,4", "1e5", "a5,3"},
     "",
     "Parte inteira: 5\n"
     "Antiperíodo: 3,4\n"
     "Período:  \n"
     "\n" +
         sessions_pt::kInvalid +
         "\n"
         "\n"
         "Parte inteira: 1e5\n"
         "Antiperíodo:  \n"
         "Período:  \n"
         "\n" +
         sessions_pt::kInvalid +
         "\n"
         "\n"
         "Parte inteira: 0\n"
         "Antiperíodo: 3\n"
         "Período:  \n"
         "\n" +
         sessions_pt::kInvalid + "\n",
     1},
    {"pt: dots, read and not read",
     {"LANGUAGE=pt"},
     {"1,24333...", "0,3..."},
     "",
     "Lido como 1,24(3): se o período for outro, escreva-o entre parênteses.\n"
     "Parte inteira: 1\n"
     "Antiperíodo: 24\n"
     "Período: 3\n"
     "\n"
     "Fração geratriz = (1243-124)/900 = 1119/900\n"
     "\n"
     "Parte inteira: 0\n"
     "Antiperíodo: 3...\n"
     "Período:  \n"
     "\n"
     "Período não reconhecido: antes das reticências, o período precisa aparecer pelo menos duas "
     "vezes seguidas, como em 0,5833... (período 3) ou 0,1212... (período 12). Ou escreva o "
     "período entre parênteses, como em 0,58(3). Se o número não for periódico, escreva-o sem "
     "reticências.\n",
     1},

    // The usage, and a language the program does not have.
    {"pt: --help",
     {"LANGUAGE=pt"},
     {"--help"},
     "",
     "Uso: frazione [OPÇÃO]... [NÚMERO]...\n"
     "Encontra a fração geratriz de um número decimal com o período entre ( ).\n"
     "\n"
     "Sem NÚMERO, abre o diálogo: pede um número, mostra as partes dele e a fração,\n"
     "depois Espaço pede outro número e qualquer outra tecla termina.\n"
     "Com um ou mais NÚMEROS, responde a cada um, na ordem, e termina.\n"
     "\n"
     "Ex.:  frazione '5,34(567)'     5:parte inteira  34:antiperíodo  567:período\n"
     "      Fração geratriz = (534567-534)/99900 = 534033/99900\n"
     "Uma fração, como 19779/3700, dá o seu número decimal com antiperíodo e período:\n"
     "      Número decimal = 19779/3700 = 5,34(567)\n"
     "\n"
     "Opções:\n"
     "  -r, --riduci   mostra também a fração irredutível\n"
     "                 (Ex.: Fração irredutível = 19779/3700)\n"
     "  -s, --spiega   explica de onde vêm o numerador e o denominador\n"
     "  --lingua=IDIOMA\n"
     "                 escreve em IDIOMA, um entre it, es, pt, en; sem esta opção, o\n"
     "                 idioma vem de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG\n"
     "  -h, --help     mostra esta ajuda e sai\n"
     "  -V, --version  mostra a versão e sai\n"
     "  --             os argumentos seguintes são números, mesmo que comecem com -\n"
     "As opções curtas podem ser combinadas: -rs vale -r -s.\n"
     "\n"
     "Código de saída: 0 se cada número é válido e tem a sua resposta completa, 1 se\n"
     "pelo menos um não é válido ou fica sem resposta completa (além dos limites\n"
     "desta versão), 2 se a linha de comando está errada.\n"
     "\n"
     "Uma expressão, como '(0,(3) + 1,2(6)) · 0,75', dá o seu valor: cada número decimal\n"
     "vira a sua fração geratriz, e com -s aparecem os passos. As operações são\n"
     "+ - · : e ^ (com um expoente inteiro), com parênteses, colchetes e chaves ( ) [ ] { }.\n"},
    {"pt: --lingua=pt over another language",
     {"LANG=en_US.UTF-8"},
     {"--lingua=pt", "0,5"},
     "",
     "Parte inteira: 0\n"
     "Antiperíodo: 5\n"
     "Período:  \n"
     "\n"
     "Fração geratriz = (5)/10\n"},
    // Its one line goes to standard error: standard output stays empty.
    {"pt: an unknown --lingua", {"LANGUAGE=pt"}, {"--lingua=fr", "7/12"}, "", "", 2},
};

#endif  // FRAZIONE_TESTS_SESSIONS_PT_H_
