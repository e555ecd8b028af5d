// Sessions in English, written out by hand from the rules and po/en.po.
#ifndef FRAZIONE_TESTS_SESSIONS_EN_H_
#define FRAZIONE_TESTS_SESSIONS_EN_H_

#include <string>
#include <vector>

#include "language_sessions.h"

namespace sessions_en {

// The dialogue's fixed texts in English, which writes the decimal point: each cycle begins with
// the instructions and the prompt and ends with the menu.
inline const std::string kInstructions =
    "\nType a number, using . as the decimal point and ( ) for the recurring part\n"
    "e.g.  5.34(567)  5:integer part  34:non-recurring part  567:recurring part\n\n";
// Has no newline of its own, so what follows must bring one: the expected texts go on with
// "\nInteger part: ", or with "\nRead as " when a number was read from dots. When the input ends
// at the prompt, a single "\n" closes the output and neither parts nor menu follow, as in the
// session whose input is "\n 1e5\n ": its last Space asks for another number and nothing is left
// to read. An empty line is different: it is answered as the number 0, with the fraction (0)/1.
inline const std::string kPrompt = "Number? ";
// The first "\n" ends the last line of the answer and the second leaves an empty line. For this
// reason an answer inside a dialogue is written without a final newline, while the same answer to
// a command-line argument ends with its own "\n". The key is the one character right after the
// number's line: in "5.34(567)\n 7/12\nq" the Space after the first newline starts another cycle,
// 7/12 is the next number, and q finishes. After a Space the next cycle's instructions follow
// directly, and their leading "\n" makes the empty line between the two.
inline const std::string kMenu =
    "\n\n*   Space   *             Another number\n"
    "*   Any other key   *     Finish\n";

// Without a final newline, so that it fits both uses: the dialogue sessions put kMenu straight
// after it, the argument sessions add "\n". It stands where the fraction would be, after the three
// lines of parts, which are shown even for a malformed number: 5.3.4 is split at its first point
// into 5 and 3.4, and 1e5 is left whole as the integer part. A zero denominator and dots after
// digits that don't repeat have texts of their own, written out in their sessions. With arguments,
// one malformed number doesn't stop the later ones, but the session then expects status 1.
inline const std::string kInvalid =
    "Invalid number: use only digits, a decimal point and ( ) round the recurring digits, as in "
    "5.34(567), or a fraction such as 7/12";
// Takes the place of kInvalid when the text holds a comma, and of the other notices too:
// 1,24333... gets this one and not the one about dots, and 1,5/2 is refused before it counts as a
// fraction. The comma never splits the number: 1,234.5 is cut at the point, into 1,234 and 5, and
// 5,34(567) stays whole as the integer part although 567 is still shown as the recurring part.
// Like kInvalid it has no final newline, and with arguments it leads to status 1.
inline const std::string kComma =
    "Invalid number: here a comma separates thousands. Type numbers without commas, with the "
    "point for decimals, as in 1234 or 5.34(567)";

}  // namespace sessions_en

// Each row holds a name, the environment, the arguments, the standard input, the expected standard
// output and, when given, the exit status; the order matters, as the members are set by position.
// Rows without numbers among the arguments run the dialogue, except --help. Spaces at line ends
// count: an absent part shows two, an empty one shows one, so 12 has "Non-recurring part:  " but
// 5. has "Non-recurring part: ". An empty line separates the answers to successive arguments. The
// table copies the sessions_en strings while it is initialized, so it must stay below them.
inline const std::vector<LanguageSession> kEnglishSessions = {
    // The dialogue in a pipe: a number, Space for another, a fraction, then another key ends it.
    {"en: dialogue, a number and a fraction",
     {"LANGUAGE=en"},
     {},
     "5.34(567)\n 7/12\nq",
     sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 5\nNon-recurring part: 34\nRecurring part: 567\n\n"
         "Fraction = (534567-534)/99900 = 534033/99900" +
         sessions_en::kMenu + sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 0\nNon-recurring part: 58\nRecurring part: 3\n\n"
         "Decimal = 7/12 = 0.58(3)" +
         sessions_en::kMenu},
    // An empty line, a malformed number, and input that ends at the prompt.
    {"en: dialogue, an empty line, a malformed number, end of input at the prompt",
     {"LANGUAGE=en"},
     {},
     "\n 1e5\n ",
     sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 0\nNon-recurring part:  \nRecurring part:  \n\n"
         "Fraction = (0)/1" +
         sessions_en::kMenu + sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 1e5\nNon-recurring part:  \nRecurring part:  \n\n" + sessions_en::kInvalid +
         sessions_en::kMenu + sessions_en::kInstructions + sessions_en::kPrompt + "\n"},
    // From the locale: the comma is refused with its notice, the point read.
    {"en_GB: dialogue, the comma refused and the point read",
     {"LANG=en_GB.UTF-8"},
     {},
     "1,25\n 2.5\nx",
     sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 1,25\nNon-recurring part:  \nRecurring part:  \n\n" + sessions_en::kComma +
         sessions_en::kMenu + sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 2\nNon-recurring part: 5\nRecurring part:  \n\n"
         "Fraction = (25)/10" +
         sessions_en::kMenu},

    // The dialogue with -r: a number read from dots, the line that says how ahead of its parts.
    {"en: dialogue with -r, dots",
     {"LANGUAGE=en"},
     {"-r"},
     "1.24333...\n 0.5\nq",
     sessions_en::kInstructions + sessions_en::kPrompt +
         "\nRead as 1.24(3): if you meant different recurring digits, write them in brackets.\n"
         "Integer part: 1\nNon-recurring part: 24\nRecurring part: 3\n\n"
         "Fraction = (1243-124)/900 = 1119/900\n"
         "Simplest form = 373/300" +
         sessions_en::kMenu + sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 0\nNon-recurring part: 5\nRecurring part:  \n\n"
         "Fraction = (5)/10\n"
         "Simplest form = 1/2" +
         sessions_en::kMenu},

    // The dialogue with -s: the explanation between the fraction line and the menu, one step to
    // a line in a pipe.
    {"en: dialogue with -s",
     {"LANGUAGE=en"},
     {"-s"},
     "0.(3)\nn",
     sessions_en::kInstructions + sessions_en::kPrompt +
         "\nInteger part: 0\nNon-recurring part: \nRecurring part: 3\n\n"
         "Fraction = (3-0)/9 = 3/9\n\n"
         "0.(3) is a pure recurring decimal: the recurring part, 3, starts straight after the "
         "point.\n"
         "The numerator of the fraction is the number written without the point or the brackets, "
         "minus the integer part; the denominator is as many 9s as there are recurring digits.\n"
         "Numerator: 3 - 0 = 3.\n"
         "Denominator: 9, that is, one 9 for the only recurring digit.\n"
         "Why: 0.(3) × 10 = 3.(3) has the same recurring digits as 0.(3); subtract 0.(3) from it "
         "and the recurring digits cancel: 0.(3) × (10 - 1) = 3 - 0, so 0.(3) × 9 = 3.\n"
         "So 0.(3) = 3/9.\n"
         "Check: 3 ÷ 9 = 0.33... = 0.(3)" +
         sessions_en::kMenu},

    // Every kind of number: (IAP - IA)/(9s and 0s), or (IA)/(1 and 0s).
    {"en: recurring numbers",
     {"LANGUAGE=en"},
     {"5.34(567)", "1.(3)", ".(3)", "0.0(12)", "003.0(45)", "0.(9)"},
     "",
     "Integer part: 5\nNon-recurring part: 34\nRecurring part: 567\n\n"
     "Fraction = (534567-534)/99900 = 534033/99900\n"
     "\n"
     "Integer part: 1\nNon-recurring part: \nRecurring part: 3\n\n"
     "Fraction = (13-1)/9 = 12/9\n"
     "\n"
     "Integer part: 0\nNon-recurring part: \nRecurring part: 3\n\n"
     "Fraction = (3-0)/9 = 3/9\n"
     "\n"
     "Integer part: 0\nNon-recurring part: 0\nRecurring part: 12\n\n"
     "Fraction = (12-0)/990 = 12/990\n"
     "\n"
     "Integer part: 003\nNon-recurring part: 0\nRecurring part: 45\n\n"
     "Fraction = (3045-30)/990 = 3015/990\n"
     "\n"
     "Integer part: 0\nNon-recurring part: \nRecurring part: 9\n\n"
     "Fraction = (9-0)/9 = 9/9\n"},
    {"en: terminating numbers, integers, leading zeros",
     {"LANGUAGE=en"},
     {"2.5", ".5", "007.50", "12", "0", "5."},
     "",
     "Integer part: 2\nNon-recurring part: 5\nRecurring part:  \n\n"
     "Fraction = (25)/10\n"
     "\n"
     "Integer part: 0\nNon-recurring part: 5\nRecurring part:  \n\n"
     "Fraction = (5)/10\n"
     "\n"
     "Integer part: 007\nNon-recurring part: 50\nRecurring part:  \n\n"
     "Fraction = (750)/100\n"
     "\n"
     "Integer part: 12\nNon-recurring part:  \nRecurring part:  \n\n"
     "Fraction = (12)/1\n"
     "\n"
     "Integer part: 0\nNon-recurring part:  \nRecurring part:  \n\n"
     "Fraction = (0)/1\n"
     "\n"
     "Integer part: 5\nNon-recurring part: \nRecurring part:  \n\n"
     "Fraction = (5)/1\n"},
    {"en: negative numbers",
     {"LANGUAGE=en"},
     {"-5.(3)", "-1.2(3)", "-0.5", "-.(3)", "-12"},
     "",
     "Integer part: -5\nNon-recurring part: \nRecurring part: 3\n\n"
     "Fraction = (-53--5)/9 = -48/9\n"
     "\n"
     "Integer part: -1\nNon-recurring part: 2\nRecurring part: 3\n\n"
     "Fraction = (-123--12)/90 = -111/90\n"
     "\n"
     "Integer part: -0\nNon-recurring part: 5\nRecurring part:  \n\n"
     "Fraction = (-5)/10\n"
     "\n"
     "Integer part: -0\nNon-recurring part: \nRecurring part: 3\n\n"
     "Fraction = (-3-0)/9 = -3/9\n"
     "\n"
     "Integer part: -12\nNon-recurring part:  \nRecurring part:  \n\n"
     "Fraction = (-12)/1\n"},

    // Fractions to decimals: terminating, pure, mixed, negative, whole, and a zero denominator.
    {"en: fractions to decimals",
     {"LANGUAGE=en"},
     {"3/4", "1/3", "19779/3700", "-7/12", "12/4", "22/7"},
     "",
     "Integer part: 0\nNon-recurring part: 75\nRecurring part:  \n\n"
     "Decimal = 3/4 = 0.75\n"
     "\n"
     "Integer part: 0\nNon-recurring part: \nRecurring part: 3\n\n"
     "Decimal = 1/3 = 0.(3)\n"
     "\n"
     "Integer part: 5\nNon-recurring part: 34\nRecurring part: 567\n\n"
     "Decimal = 19779/3700 = 5.34(567)\n"
     "\n"
     "Integer part: -0\nNon-recurring part: 58\nRecurring part: 3\n\n"
     "Decimal = -7/12 = -0.58(3)\n"
     "\n"
     "Integer part: 3\nNon-recurring part:  \nRecurring part:  \n\n"
     "Decimal = 12/4 = 3\n"
     "\n"
     "Integer part: 3\nNon-recurring part: \nRecurring part: 142857\n\n"
     "Decimal = 22/7 = 3.(142857)\n"},
    {"en: a zero denominator",
     {"LANGUAGE=en"},
     {"5/0", "1/8"},
     "",
     "Integer part: 5/0\nNon-recurring part:  \nRecurring part:  \n\n"
     "Invalid fraction: the denominator is 0, and you cannot divide by 0\n"
     "\n"
     "Integer part: 0\nNon-recurring part: 125\nRecurring part:  \n\n"
     "Decimal = 1/8 = 0.125\n",
     1},

    // -r: the line of the fraction in its simplest form, no "/1" under a whole number.
    {"en: -r",
     {"LANGUAGE=en"},
     {"-r", "5.34(567)", "-0.(3)", "0.(9)", "0.0", "2.5", "12/4", "-7/12"},
     "",
     "Integer part: 5\nNon-recurring part: 34\nRecurring part: 567\n\n"
     "Fraction = (534567-534)/99900 = 534033/99900\n"
     "Simplest form = 19779/3700\n"
     "\n"
     "Integer part: -0\nNon-recurring part: \nRecurring part: 3\n\n"
     "Fraction = (-3-0)/9 = -3/9\n"
     "Simplest form = -1/3\n"
     "\n"
     "Integer part: 0\nNon-recurring part: \nRecurring part: 9\n\n"
     "Fraction = (9-0)/9 = 9/9\n"
     "Simplest form = 1\n"
     "\n"
     "Integer part: 0\nNon-recurring part: 0\nRecurring part:  \n\n"
     "Fraction = (0)/10\n"
     "Simplest form = 0\n"
     "\n"
     "Integer part: 2\nNon-recurring part: 5\nRecurring part:  \n\n"
     "Fraction = (25)/10\n"
     "Simplest form = 5/2\n"
     "\n"
     "Integer part: 3\nNon-recurring part:  \nRecurring part:  \n\n"
     "Decimal = 12/4 = 3\n"
     "Simplest form = 3\n"
     "\n"
     "Integer part: -0\nNon-recurring part: 58\nRecurring part: 3\n\n"
     "Decimal = -7/12 = -0.58(3)\n"
     "Simplest form = -7/12\n"},

    // -s: the explanation, one step to a line, behind an empty line.
    {"en: -s, a pure recurring number",
     {"LANGUAGE=en"},
     {"-s", "2.(45)"},
     "",
     "Integer part: 2\nNon-recurring part: \nRecurring part: 45\n\n"
     "Fraction = (245-2)/99 = 243/99\n\n"
     "2.(45) is a pure recurring decimal: the recurring part, 45, starts straight after the "
     "point.\n"
     "The numerator of the fraction is the number written without the point or the brackets, "
     "minus the integer part; the denominator is as many 9s as there are recurring digits.\n"
     "Numerator: 245 - 2 = 243.\n"
     "Denominator: 99, that is, one 9 for each of the 2 recurring digits.\n"
     "Why: 2.(45) × 100 = 245.(45) has the same recurring digits as 2.(45); subtract 2.(45) from "
     "it and the recurring digits cancel: 2.(45) × (100 - 1) = 245 - 2, so 2.(45) × 99 = 243.\n"
     "So 2.(45) = 243/99.\n"
     "Check: 243 ÷ 99 = 2.4545... = 2.(45)\n"},
    {"en: -rs, a mixed recurring number",
     {"LANGUAGE=en"},
     {"-rs", "5.34(567)"},
     "",
     "Integer part: 5\nNon-recurring part: 34\nRecurring part: 567\n\n"
     "Fraction = (534567-534)/99900 = 534033/99900\n"
     "Simplest form = 19779/3700\n\n"
     "5.34(567) is a mixed recurring decimal: the recurring part is 567, and between the point "
     "and the recurring part comes the non-recurring part, 34.\n"
     "The numerator of the fraction is the number written without the point or the brackets, "
     "minus the number made by the digits before the recurring part; the denominator is as many "
     "9s as there are recurring digits, followed by as many 0s as there are digits in the "
     "non-recurring part.\n"
     "Numerator: 534567 - 534 = 534033.\n"
     "Denominator: 99900, that is, one 9 for each of the 3 recurring digits, followed by one 0 for "
     "each of the 2 non-recurring digits.\n"
     "Why: 5.34(567) × 100000 = 534567.(567) and 5.34(567) × 100 = 534.(567) have the same "
     "recurring digits; subtract the second from the first and the recurring digits cancel: "
     "5.34(567) × "
     "(100000 - 100) = 534567 - 534, so 5.34(567) × 99900 = 534033.\n"
     "So 5.34(567) = 534033/99900.\n"
     "Simplifying: HCF(534033, 99900) = 27: 534033 ÷ 27 = 19779 and 99900 ÷ 27 = 3700, so "
     "534033/99900 = 19779/3700.\n"
     "3700 = 2^2 × 5^2 × 37: it has the prime factors 2 and 5 and also a prime factor other than 2 "
     "and 5, so "
     "19779/3700 gives a mixed recurring decimal.\n"
     "Check: 19779 ÷ 3700 = 5.34567567... = 5.34(567)\n"},
    // One digit of period and of antiperiod: the singular phrases.
    {"en: -s, a recurring 9 behind a non-recurring digit",
     {"LANGUAGE=en"},
     {"-s", "0.4(9)"},
     "",
     "Integer part: 0\nNon-recurring part: 4\nRecurring part: 9\n\n"
     "Fraction = (49-4)/90 = 45/90\n\n"
     "0.4(9) is a mixed recurring decimal: the recurring part is 9, and between the point and the "
     "recurring part comes the non-recurring part, 4.\n"
     "The numerator of the fraction is the number written without the point or the brackets, "
     "minus the number made by the digits before the recurring part; the denominator is as many "
     "9s as there are recurring digits, followed by as many 0s as there are digits in the "
     "non-recurring part.\n"
     "Numerator: 49 - 4 = 45.\n"
     "Denominator: 90, that is, one 9 for the only recurring digit, followed by one 0 for the only "
     "non-recurring digit.\n"
     "Why: 0.4(9) × 100 = 49.(9) and 0.4(9) × 10 = 4.(9) have the same recurring digits; subtract "
     "the second from the first and the recurring digits cancel: 0.4(9) × (100 - 10) = 49 - 4, "
     "so 0.4(9) × 90 = 45.\n"
     "So 0.4(9) = 45/90.\n"
     "Note: dividing one whole number by another never gives a recurring part made only of 9s, "
     "and in fact 0.4(9) = 0.5, the number you get by dropping the recurring part and adding 1 to "
     "the last digit left.\n"
     "Check: 45 ÷ 90 = 0.5 = 0.4(9)\n"},
    {"en: -s, 0.(9)",
     {"LANGUAGE=en"},
     {"-s", "0.(9)"},
     "",
     "Integer part: 0\nNon-recurring part: \nRecurring part: 9\n\n"
     "Fraction = (9-0)/9 = 9/9\n\n"
     "0.(9) is a pure recurring decimal: the recurring part, 9, starts straight after the "
     "point.\n"
     "The numerator of the fraction is the number written without the point or the brackets, "
     "minus the integer part; the denominator is as many 9s as there are recurring digits.\n"
     "Numerator: 9 - 0 = 9.\n"
     "Denominator: 9, that is, one 9 for the only recurring digit.\n"
     "Why: 0.(9) × 10 = 9.(9) has the same recurring digits as 0.(9); subtract 0.(9) from it and "
     "the recurring digits cancel: 0.(9) × (10 - 1) = 9 - 0, so 0.(9) × 9 = 9.\n"
     "So 0.(9) = 9/9.\n"
     "Note: dividing one whole number by another never gives a recurring part made only of 9s, "
     "and in fact 0.(9) = 1, the number you get by dropping the recurring part and adding 1 to the "
     "last digit left.\n"
     "Check: 9 ÷ 9 = 1 = 0.(9)\n"},
    // A recurring part that could be shorter, the sign, and the simplifying with its sign.
    {"en: -rs, a negative number with a longer recurring part than it needs",
     {"LANGUAGE=en"},
     {"-rs", "-0.3(3)"},
     "",
     "Integer part: -0\nNon-recurring part: 3\nRecurring part: 3\n\n"
     "Fraction = (-33--3)/90 = -30/90\n"
     "Simplest form = -1/3\n\n"
     "-0.3(3) is a mixed recurring decimal: the recurring part is 3, and between the point and the "
     "recurring part comes the non-recurring part, 3.\n"
     "But the recurring part is chosen as short as possible, starting as early as possible: "
     "-0.3(3) is written -0.(3), a pure recurring decimal. Here the digits are kept as you "
     "wrote them: in simplest form, the fraction comes out the same.\n"
     "It is negative: find the fraction for 0.3(3), then put a minus sign in front of it.\n"
     "The numerator of the fraction is the number written without the point or the brackets, "
     "minus the number made by the digits before the recurring part; the denominator is as many "
     "9s as there are recurring digits, followed by as many 0s as there are digits in the "
     "non-recurring part.\n"
     "Numerator: 33 - 3 = 30.\n"
     "Denominator: 90, that is, one 9 for the only recurring digit, followed by one 0 for the only "
     "non-recurring digit.\n"
     "Why: 0.3(3) × 100 = 33.(3) and 0.3(3) × 10 = 3.(3) have the same recurring digits; subtract "
     "the second from the first and the recurring digits cancel: 0.3(3) × (100 - 10) = 33 - 3, "
     "so 0.3(3) × 90 = 30.\n"
     "So 0.3(3) = 30/90 and, with the sign, -0.3(3) = -30/90.\n"
     "Simplifying: HCF(30, 90) = 30: 30 ÷ 30 = 1 and 90 ÷ 30 = 3, so -30/90 = -1/3.\n"
     "3 is a prime number: it has neither the factor 2 nor the factor 5, so 1/3 gives a pure "
     "recurring decimal.\n"
     "Check: -1 ÷ 3 = -0.333... = -0.3(3)\n"},
    // Terminating numbers: the division drops a last zero; one digit after the point is singular.
    {"en: -s, a terminating number with a last zero",
     {"LANGUAGE=en"},
     {"-s", "2.50"},
     "",
     "Integer part: 2\nNon-recurring part: 50\nRecurring part:  \n\n"
     "Fraction = (250)/100\n\n"
     "2.50 is a terminating decimal: it has 2 digits after the point and no recurring part.\n"
     "The numerator of the fraction is the number written without the point, and the denominator "
     "is 1 followed by as many 0s as there are digits after the point.\n"
     "Numerator: 250.\n"
     "Denominator: 100, that is, 1 followed by one 0 for each of the 2 digits after the point.\n"
     "This works because 2.50 × 100 = 250.\n"
     "So 2.50 = 250/100.\n"
     "Check: 250 ÷ 100 = 2.5 = 2.50\n"},
    // A recurring part of zeros is not written: the number is the one without it.
    {"en: -s, a recurring part of zeros",
     {"LANGUAGE=en"},
     {"-s", "1.5(0)"},
     "",
     "Integer part: 1\nNon-recurring part: 5\nRecurring part: 0\n\n"
     "Fraction = (15)/10\n\n"
     "A recurring part made only of 0s is not written: the number is 1.5.\n"
     "1.5 is a terminating decimal: it has 1 digit after the point and no recurring part.\n"
     "The numerator of the fraction is the number written without the point, and the denominator "
     "is 1 followed by as many 0s as there are digits after the point.\n"
     "Numerator: 15.\n"
     "Denominator: 10, that is, 1 followed by one 0 for the only digit after the point.\n"
     "This works because 1.5 × 10 = 15.\n"
     "So 1.5 = 15/10.\n"
     "Check: 15 ÷ 10 = 1.5\n"},
    {"en: -rs, a terminating number simplified",
     {"LANGUAGE=en"},
     {"-rs", "2.5"},
     "",
     "Integer part: 2\nNon-recurring part: 5\nRecurring part:  \n\n"
     "Fraction = (25)/10\n"
     "Simplest form = 5/2\n\n"
     "2.5 is a terminating decimal: it has 1 digit after the point and no recurring part.\n"
     "The numerator of the fraction is the number written without the point, and the denominator "
     "is 1 followed by as many 0s as there are digits after the point.\n"
     "Numerator: 25.\n"
     "Denominator: 10, that is, 1 followed by one 0 for the only digit after the point.\n"
     "This works because 2.5 × 10 = 25.\n"
     "So 2.5 = 25/10.\n"
     "Simplifying: HCF(25, 10) = 5: 25 ÷ 5 = 5 and 10 ÷ 5 = 2, so 25/10 = 5/2.\n"
     "2 is a prime number: its only prime factor is 2, so 5/2 gives a terminating decimal.\n"
     "Check: 5 ÷ 2 = 2.5\n"},

    // An integer, negative: denominator 1, and nothing to simplify.
    {"en: -rs, a negative integer",
     {"LANGUAGE=en"},
     {"-rs", "-12"},
     "",
     "Integer part: -12\nNon-recurring part:  \nRecurring part:  \n\n"
     "Fraction = (-12)/1\n"
     "Simplest form = -12\n\n"
     "-12 is an integer.\n"
     "It is negative: find the fraction for 12, then put a minus sign in front of it.\n"
     "An integer can be written as a fraction with denominator 1.\n"
     "Numerator: 12.\n"
     "Denominator: 1.\n"
     "So 12 = 12/1 and, with the sign, -12 = -12/1.\n"
     "Simplifying: HCF(12, 1) = 1, so -12/1 is already in its simplest form.\n"
     "Check: -12 ÷ 1 = -12\n"},

    // A number longer than 40 characters is told by its digit counts: 0.5(3...3), 38 threes,
    // is 8/15, so the divisor is 38 sixes.
    {"en: -rs, a long number told by its digit counts",
     {"LANGUAGE=en"},
     {"-rs", "0.5(" + std::string(38, '3') + ")"},
     "",
     "Integer part: 0\nNon-recurring part: 5\nRecurring part: " + std::string(38, '3') +
         "\n\n"
         "Fraction = (5" + std::string(38, '3') + "-5)/" + std::string(38, '9') + "0 = 5" +
         std::string(36, '3') + "28/" + std::string(38, '9') + "0\n"
         "Simplest form = 8/15\n\n"
         "The number is a mixed recurring decimal: the non-recurring part has 1 digit, the recurring "
         "part 38 digits.\n"
         "The numerator of the fraction is the number written without the point or the brackets, "
         "minus the number made by the digits before the recurring part; the denominator is as many "
         "9s as there are recurring digits, followed by as many 0s as there are digits in the "
         "non-recurring part.\n"
         "Denominator: one 9 for each of the 38 recurring digits, followed by one 0 for the only "
         "non-recurring digit.\n"
         "Why: the number multiplied by 1 followed by 39 zeros (1 + 38, the non-recurring and "
         "recurring digits) and the number multiplied by 1 followed by one 0 have the same recurring "
         "digits; subtract the second from the first and the recurring digits cancel, so the number "
         "multiplied by the denominator gives the numerator.\n"
         "Simplifying: divide numerator and denominator by " + std::string(38, '6') +
         ", their HCF.\n"},
    // A purely recurring one, whose highest common factor is too long to write out.
    {"en: -rs, a long purely recurring number",
     {"LANGUAGE=en"},
     {"-rs", "0.(" + std::string(41, '1') + ")"},
     "",
     "Integer part: 0\nNon-recurring part: \nRecurring part: " + std::string(41, '1') +
         "\n\n"
         "Fraction = (" + std::string(41, '1') + "-0)/" + std::string(41, '9') + " = " +
         std::string(41, '1') + "/" + std::string(41, '9') + "\n"
         "Simplest form = 1/9\n\n"
         "The number is a pure recurring decimal: the recurring part has 41 digits and starts "
         "straight after the point.\n"
         "The numerator of the fraction is the number written without the point or the brackets, "
         "minus the integer part; the denominator is as many 9s as there are recurring digits.\n"
         "Denominator: one 9 for each of the 41 recurring digits.\n"
         "Why: the number multiplied by 1 followed by 41 zeros has the same recurring digits as the "
         "number; subtract the number from it and the recurring digits cancel, so the number "
         "multiplied by the denominator gives the numerator.\n"
         "Simplifying: divide numerator and denominator by a number with 41 digits, their HCF.\n"},

    // -s of fractions: a mixed period, a pure one, a reduction to a terminating decimal, a
    // negative whole number.
    {"en: -s, a fraction with a mixed recurring decimal",
     {"LANGUAGE=en"},
     {"-s", "7/12"},
     "",
     "Integer part: 0\nNon-recurring part: 58\nRecurring part: 3\n\n"
     "Decimal = 7/12 = 0.58(3)\n\n"
     "Simplifying: HCF(7, 12) = 1, so 7/12 is already in its simplest form.\n"
     "12 = 2^2 × 3: it has the prime factor 2 and also a prime factor other than 2 and 5, so 7/12 "
     "gives a "
     "mixed recurring decimal.\n"
     "The non-recurring part has as many digits as the exponent of 2, that is, 2.\n"
     "When you divide by 12, the remainder is never 0, because 12 has a prime factor other than 2 "
     "and 5; there are only 11 possible remainders (1 to 11), so sooner or later a remainder "
     "comes up again, and from there the digits repeat too: the recurring part has 1 digit.\n"
     "7 ÷ 12 = 0.5833...: the recurring part 3 repeats forever.\n"
     "So 7/12 = 0.58(3)\n"
     "Check: 0.58(3) = (583-58)/900 = 525/900 = 7/12\n"},
    {"en: -s, a fraction with a pure recurring decimal",
     {"LANGUAGE=en"},
     {"-s", "5/7"},
     "",
     "Integer part: 0\nNon-recurring part: \nRecurring part: 714285\n\n"
     "Decimal = 5/7 = 0.(714285)\n\n"
     "Simplifying: HCF(5, 7) = 1, so 5/7 is already in its simplest form.\n"
     "7 is a prime number: it has neither the factor 2 nor the factor 5, so 5/7 gives a pure "
     "recurring decimal.\n"
     "When you divide by 7, the remainder is never 0, because 7 has a prime factor other than 2 "
     "and 5; there are only 6 possible remainders (1 to 6), so sooner or later a remainder "
     "comes up again, and from there the digits repeat too: the recurring part has 6 digits.\n"
     "5 ÷ 7 = 0.714285714285...: the recurring part 714285 repeats forever.\n"
     "So 5/7 = 0.(714285)\n"
     "Check: 0.(714285) = (714285-0)/999999 = 714285/999999 = 5/7\n"},
    // An integer part ahead of the recurring part: the division's whole part first.
    {"en: -s, a fraction with an integer part and a recurring decimal",
     {"LANGUAGE=en"},
     {"-s", "22/7"},
     "",
     "Integer part: 3\nNon-recurring part: \nRecurring part: 142857\n\n"
     "Decimal = 22/7 = 3.(142857)\n\n"
     "Simplifying: HCF(22, 7) = 1, so 22/7 is already in its simplest form.\n"
     "7 is a prime number: it has neither the factor 2 nor the factor 5, so 22/7 gives a pure "
     "recurring decimal.\n"
     "When you divide by 7, the remainder is never 0, because 7 has a prime factor other than 2 "
     "and 5; there are only 6 possible remainders (1 to 6), so sooner or later a remainder comes "
     "up again, and from there the digits repeat too: the recurring part has 6 digits.\n"
     "22 ÷ 7 = 3 remainder 1: the integer part is 3.\n"
     "22 ÷ 7 = 3.142857142857...: the recurring part 142857 repeats forever.\n"
     "So 22/7 = 3.(142857)\n"
     "Check: 3.(142857) = (3142857-3)/999999 = 3142854/999999 = 22/7\n"},
    // A negative fraction: the work on 7/12, the sign put back, the sign ahead of each fraction
    // of the check.
    {"en: -s, a negative fraction",
     {"LANGUAGE=en"},
     {"-s", "-7/12"},
     "",
     "Integer part: -0\nNon-recurring part: 58\nRecurring part: 3\n\n"
     "Decimal = -7/12 = -0.58(3)\n\n"
     "The fraction is negative: work with 7/12 and put the minus sign back at the end.\n"
     "Simplifying: HCF(7, 12) = 1, so 7/12 is already in its simplest form.\n"
     "12 = 2^2 × 3: it has the prime factor 2 and also a prime factor other than 2 and 5, so 7/12 "
     "gives a "
     "mixed recurring decimal.\n"
     "The non-recurring part has as many digits as the exponent of 2, that is, 2.\n"
     "When you divide by 12, the remainder is never 0, because 12 has a prime factor other than 2 "
     "and 5; there are only 11 possible remainders (1 to 11), so sooner or later a remainder "
     "comes up again, and from there the digits repeat too: the recurring part has 1 digit.\n"
     "7 ÷ 12 = 0.5833...: the recurring part 3 repeats forever.\n"
     "So 7/12 = 0.58(3)\n"
     "With the sign: -7/12 = -0.58(3)\n"
     "Check: -0.58(3) = -(583-58)/900 = -525/900 = -7/12\n"},
    // A denominator of 19 digits is not split into primes: 2 x 1111111111111111111, where the
    // factor 2 appears once; 1/2222222222222222222 = 0.0(0000000000000000045).
    {"en: -s, a denominator too long to split into primes",
     {"LANGUAGE=en"},
     {"-s", "1/2222222222222222222"},
     "",
     "Integer part: 0\nNon-recurring part: 0\nRecurring part: 0000000000000000045\n\n"
     "Decimal = 1/2222222222222222222 = 0.0(0000000000000000045)\n\n"
     "Simplifying: HCF(1, 2222222222222222222) = 1, so 1/2222222222222222222 is already in its "
     "simplest form.\n"
     "2222222222222222222 has more than 18 digits and is not split into prime factors here: the "
     "factor 2 appears once, the factor 5 does not appear, and taking these out leaves "
     "1111111111111111111; so 1/2222222222222222222 gives a mixed recurring decimal.\n"
     "The non-recurring part has as many digits as the exponent of 2, that is, 1.\n"
     "When you divide by 2222222222222222222, the remainder is never 0, because "
     "2222222222222222222 has a prime factor other than 2 and 5; there are only "
     "2222222222222222221 possible remainders (1 to 2222222222222222221), so sooner or later a "
     "remainder comes up again, and from there the digits repeat too: the recurring part has 19 "
     "digits.\n"
     "1 ÷ 2222222222222222222 = 0.000000000000000000450000000000000000045...: the recurring part "
     "0000000000000000045 repeats forever.\n"
     "So 1/2222222222222222222 = 0.0(0000000000000000045)\n"
     "Check: 0.0(0000000000000000045) = (45-0)/99999999999999999990 = 45/99999999999999999990 = "
     "1/2222222222222222222\n"},
    {"en: -s, a fraction simplified",
     {"LANGUAGE=en"},
     {"-s", "30/8"},
     "",
     "Integer part: 3\nNon-recurring part: 75\nRecurring part:  \n\n"
     "Decimal = 30/8 = 3.75\n\n"
     "Simplifying: HCF(30, 8) = 2: 30 ÷ 2 = 15 and 8 ÷ 2 = 4, so 30/8 = 15/4.\n"
     "4 = 2^2: its only prime factor is 2, so 15/4 gives a terminating decimal.\n"
     "There are as many digits after the point as the exponent of 2, that is, 2.\n"
     "15 ÷ 4 = 3 remainder 3: the integer part is 3.\n"
     "15 ÷ 4 = 3.75: the division ends with remainder 0.\n"
     "So 30/8 = 3.75\n"
     "Check: 3.75 = 375/100 = 15/4\n"},
    {"en: -s, a negative fraction that only looks like one",
     {"LANGUAGE=en"},
     {"-s", "-12/4"},
     "",
     "Integer part: -3\nNon-recurring part:  \nRecurring part:  \n\n"
     "Decimal = -12/4 = -3\n\n"
     "The fraction is negative: work with 12/4 and put the minus sign back at the end.\n"
     "Simplifying: HCF(12, 4) = 4: 12 ÷ 4 = 3 and 4 ÷ 4 = 1, so 12/4 = 3/1, that is, 3.\n"
     "12/4 only looks like a fraction: 12 ÷ 4 = 3, an integer.\n"
     "With the sign: -12/4 = -3\n"
     "Check: -3 × 4 = -12\n"},

    // The notices: a malformed number, and the comma, which separates thousands here, in every
    // notation: 1,234 is never 1.234.
    {"en: a malformed number",
     {"LANGUAGE=en"},
     {"5.3.4", "1e5", "2.5"},
     "",
     "Integer part: 5\nNon-recurring part: 3.4\nRecurring part:  \n\n" + sessions_en::kInvalid +
         "\n"
         "\n"
         "Integer part: 1e5\nNon-recurring part:  \nRecurring part:  \n\n" +
         sessions_en::kInvalid +
         "\n"
         "\n"
         "Integer part: 2\nNon-recurring part: 5\nRecurring part:  \n\n"
         "Fraction = (25)/10\n",
     1},
    {"en: the comma refused",
     {"LANGUAGE=en"},
     {"1,234", "5,34(567)", "1,234.5", "1.234"},
     "",
     "Integer part: 1,234\nNon-recurring part:  \nRecurring part:  \n\n" + sessions_en::kComma +
         "\n"
         "\n"
         "Integer part: 5,34(567)\nNon-recurring part: \nRecurring part: 567\n\n" +
         sessions_en::kComma +
         "\n"
         "\n"
         "Integer part: 1,234\nNon-recurring part: 5\nRecurring part:  \n\n" + sessions_en::kComma +
         "\n"
         "\n"
         "Integer part: 1\nNon-recurring part: 234\nRecurring part:  \n\n"
         "Fraction = (1234)/1000\n",
     1},
    // Nor is a comma read behind dots or in a fraction.
    {"en: the comma refused behind dots and in a fraction",
     {"LANGUAGE=en"},
     {"1,24333...", "1,5/2"},
     "",
     "Integer part: 1,24333\nNon-recurring part: ..\nRecurring part:  \n\n" + sessions_en::kComma +
         "\n"
         "\n"
         "Integer part: 1,5/2\nNon-recurring part:  \nRecurring part:  \n\n" + sessions_en::kComma +
         "\n",
     1},
    {"en_GB: the comma refused, with -r",
     {"LANG=en_GB.UTF-8"},
     {"-r", "1,234", "7/12"},
     "",
     "Integer part: 1,234\nNon-recurring part:  \nRecurring part:  \n\n" + sessions_en::kComma +
         "\n"
         "\n"
         "Integer part: 0\nNon-recurring part: 58\nRecurring part: 3\n\n"
         "Decimal = 7/12 = 0.58(3)\n"
         "Simplest form = 7/12\n",
     1},
    // Dots behind a recurring part: the line that says how it was read; dots behind digits that
    // repeat nothing.
    {"en: dots",
     {"LANGUAGE=en"},
     {"1.24333...", "0.3..."},
     "",
     "Read as 1.24(3): if you meant different recurring digits, write them in brackets.\n"
     "Integer part: 1\nNon-recurring part: 24\nRecurring part: 3\n\n"
     "Fraction = (1243-124)/900 = 1119/900\n"
     "\n"
     "Integer part: 0\nNon-recurring part: 3...\nRecurring part:  \n\n"
     "Recurring part not recognised: before the dots, the recurring digits must appear at least "
     "twice in a row, as in 0.5833... (3 recurring) or 0.1212... (12 recurring). Or write the "
     "recurring digits in brackets, as in 0.58(3). If the number doesn't recur, write it without "
     "the dots.\n",
     1},
    // --lingua=en over an Italian locale.
    {"en: --lingua=en over an Italian locale",
     {"LANG=it_IT.UTF-8"},
     {"--lingua=en", "-r", "0.1(6)"},
     "",
     "Integer part: 0\nNon-recurring part: 1\nRecurring part: 6\n\n"
     "Fraction = (16-1)/90 = 15/90\n"
     "Simplest form = 1/6\n"},

    // The usage, with the list of languages.
    {"en: --help",
     {"LANGUAGE=en"},
     {"--help"},
     "",
     "Usage: frazione [OPTION]... [NUMBER]...\n"
     "Finds the fraction equal to a decimal number, with the recurring part in ( ).\n"
     "\n"
     "With no NUMBER it opens the dialogue: it asks for a number, shows its parts and\n"
     "its fraction, then Space asks for another number and any other key quits.\n"
     "With NUMBERs it answers each one, in order, and quits.\n"
     "\n"
     "e.g.  frazione '5.34(567)'     5:integer  34:non-recurring  567:recurring\n"
     "      Fraction = (534567-534)/99900 = 534033/99900\n"
     "A fraction, such as 19779/3700, gives its decimal, recurring part in ( ):\n"
     "      Decimal = 19779/3700 = 5.34(567)\n"
     "\n"
     "Options:\n"
     "  -r, --riduci   also show the fraction in its simplest form\n"
     "                 (e.g. Simplest form = 19779/3700)\n"
     "  -s, --spiega   explain where the numerator and denominator come from\n"
     "  --lingua=LANGUAGE\n"
     "                 write in LANGUAGE, one of it, es, pt, en; without this option\n"
     "                 the language comes from LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"
     "  -h, --help     show this help and exit\n"
     "  -V, --version  show the version and exit\n"
     "  --             the arguments after it are numbers, even if they start with -\n"
     "Short options can be combined: -rs means -r -s.\n"
     "\n"
     "Exit status: 0 if every number is valid and has its full answer, 1 if at least\n"
     "one is invalid or is left without a full answer (beyond this version's limits),\n"
     "2 if the command line is wrong.\n"
     "\n"
     "An expression, such as '(0.(3) + 1.2(6)) \u00D7 0.75', gives its value: each decimal\n"
     "becomes its fraction, and -s shows the working. The operations are\n"
     "+ - \u00D7 \u00F7 and ^ (with an integer exponent), with brackets ( ) [ ] { }.\n"},
    // An unknown language is a wrong command line: its one line goes to standard error, and
    // nothing to standard output.
    {"en: an unknown --lingua", {"LANGUAGE=en"}, {"--lingua=fr", "7/12"}, "", "", 2},
};

#endif  // FRAZIONE_TESTS_SESSIONS_EN_H_
