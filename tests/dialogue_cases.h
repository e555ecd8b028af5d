// Whole sessions, input and the output the rules give for it, written out by hand: run both on
// the dialogue in-process and on the built program through a pipe.
#ifndef FRAZIONE_TESTS_DIALOGUE_CASES_H_
#define FRAZIONE_TESTS_DIALOGUE_CASES_H_

#include <string>

#include "expected.h"

// Pairs the bytes fed to the dialogue with the complete output due back, so that one table serves
// several test programs. An input runs lines and menu keys together: after a number's line the
// next byte is the key, and a Space there opens another cycle. The expected text is joined from
// pieces built in expected.h, in the order the cycles happen. The end-to-end test starts the
// program afresh for each entry and compares its output whole, while the JSON writer prints the
// same entries for the browser tests.
struct DialogueCase {
  // Labels the case in a failure's trace and in the JSON, and takes no part in the comparison. A
  // plain C string is enough here, since the names hold no NUL.
  const char* name;
  // A std::string rather than a C string, because input may hold a NUL. The case "a NUL ends it"
  // passes the length 6 for the bytes 5, line feed, NUL, space, 6, line feed; without that length
  // the string would stop at the NUL and hold just the first two bytes.
  std::string input;
  // Written with bare line feeds; the end-to-end test turns them into CR LF itself when run with
  // --crlf. The comparison is for equality, so a session whose input ends at the prompt must also
  // list the instructions, the prompt and the closing text that follow its last cycle.
  std::string output;
};

namespace dialogue_cases {

using expected::cycle;
using expected::cycle_read_as;
using expected::expression_cycle;
using expected::kBadMarksNotice;
using expected::kEndAtPrompt;
using expected::kInstructions;
using expected::kPeriodUnknownNotice;
using expected::kPrompt;
using expected::malformed;
using expected::malformed_expression;
using expected::malformed_with;

// Two characters for "0." and 22 decimals. It must stay above kAll, whose initialiser reads it:
// inline variables are initialised in the order of their definitions, so moved below it would be
// read before it is built.
inline const std::string k24 = "0.1234567890123456789012";  // 24 characters

// In cycle's arguments a single space stands for a part that was not typed and an empty string for
// one opened but left empty: "5" gives two spaces, "5." an empty second part. For 5.34(567) the
// fraction is 534567 minus 534 over three nines and two zeros, 534033/99900. A minus sign goes on
// both terms, so -5.(3) gives -53 - -5 = -48. Some literals are split after a hex escape, as in
// "\x87" "23", because the escape would otherwise swallow the digits behind it.
inline const DialogueCase kAll[] = {
    // The dialogue: keys, cycles and the ends of input.
    {"one cycle", "5.34(567)\nq", cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900")},
    {"Space joins cycles", "1.2(3)\n 5.34(567)\nq",
     cycle("1", "2", "3", "(123-12)/90 = 111/90") +
         cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900")},
    {"Enter ends it", "5\n\n 6\n", cycle("5", " ", " ", "(5)/1")},
    {"line feed ends it", "5\n\n", cycle("5", " ", " ", "(5)/1")},
    {"Escape ends it", "5\n\x1b", cycle("5", " ", " ", "(5)/1")},
    {"a digit ends it", "5\n0", cycle("5", " ", " ", "(5)/1")},
    {"a NUL ends it", std::string("5\n\0 6\n", 6), cycle("5", " ", " ", "(5)/1")},
    {"a high byte ends it", "5\n\xff", cycle("5", " ", " ", "(5)/1")},
    {"input ends at the key", "0.(3)\n", cycle("0", "", "3", "(3-0)/9 = 3/9")},
    {"input ends at the prompt", "0.(3)\n ",
     cycle("0", "", "3", "(3-0)/9 = 3/9") + kInstructions + kPrompt + kEndAtPrompt},
    {"no input at all", "", kInstructions + kPrompt + kEndAtPrompt},
    {"a carriage return alone is no line", "\r", kInstructions + kPrompt + kEndAtPrompt},
    {"carriage returns alone after a cycle", "5\n \r\r", cycle("5", " ", " ", "(5)/1") + kInstructions + kPrompt + kEndAtPrompt},
    {"carriage return and line feed is a line", "\r\nq", cycle("0", " ", " ", "(0)/1")},
    {"CR LF lines", "1.25\r\n 1.2(3)\r\nq",
     cycle("1", "25", " ", "(125)/100") + cycle("1", "2", "3", "(123-12)/90 = 111/90")},
    {"last line without line feed", "5.3(4", cycle("5", "3", "4", "(534-53)/90 = 481/90")},
    {"last line without line feed, then Space", "7. ", cycle("7", "", " ", "(7)/1")},
    {"a 24-character line is one number", k24 + "\nq",
     cycle("0", "1234567890123456789012", " ",
           "(1234567890123456789012)/10000000000000000000000")},
    {"Enter alone", "\nq", cycle("0", " ", " ", "(0)/1")},
    {"trailing blanks", "5.3 \t\r\nq", cycle("5", "3", " ", "(53)/10")},
    {"leading blanks stay", "  5.3\nq", cycle("  5", "3", " ", "(53)/10")},
    {"malformed", "5.3.4\n 5(3)\n a5.3\nq",
     malformed("5", "3.4", " ") +
         malformed_expression("5(3)", "", "3", "manca il segno di un'operazione prima del carattere 2") +
         malformed("0", "3", " ")},
    {"malformed, then a good one", "1e5\n 2.(03)\nq",
     malformed("1e5", " ", " ") + cycle("2", "", "03", "(203-2)/99 = 201/99")},
    {"more malformed numbers", "5 .3\n 5.3(4)7\n --5\n )\nq",
     malformed("5 ", "3", " ") + malformed("5", "3", "4") +
         expression_cycle("-(-5)\n\nRisultato = 5") + malformed("0", " ", "")},
    // The decimal comma, as the books write it, answered as the number with the point.
    {"the decimal comma", "5,3\n 5,34(567)\n ,(3)\nq",
     cycle("5", "3", " ", "(53)/10") + cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900") +
         cycle("0", "", "3", "(3-0)/9 = 3/9")},

    // Dots that say the period goes on, and marks over the period pasted from a page.
    {"dots", "1,24333...\n 0.211211\xE2\x80\xA6\n 0.3...\nq",
     cycle_read_as("1.24(3)", "1", "24", "3", "(1243-124)/900 = 1119/900") +
         cycle_read_as("0.(211)", "0", "", "211", "(211-0)/999 = 211/999") +
         malformed_with(kPeriodUnknownNotice, "0", "3...", " ")},
    // The line that says how is written as the program writes a number; the components are as typed.
    {"dots behind a sign and leading zeros", "+007,333...\nq",
     cycle_read_as("7.(3)", "+007", "", "3", "(73-7)/9 = 66/9")},
    // Past 19 digits the digits are joined in the line: the line that says how still shows them.
    {"dots behind a long number", "0." + std::string(20, '0') + "1212...\nq",
     cycle_read_as("0." + std::string(20, '0') + "(12)", "0", std::string(20, '0'), "12",
                   "(12-0)/99" + std::string(20, '0') + " = 12/99" + std::string(20, '0'))},
    {"marks over the period", "0,583\xCC\x85\n 0.1\xCC\x87" "23\xCC\x87\n 0.1\xCC\x85" "2\nq",
     cycle("0", "58", "3", "(583-58)/900 = 525/900") + cycle("0", "", "123", "(123-0)/999 = 123/999") +
         malformed_with(kBadMarksNotice, "0", "1\xCC\x85" "2", " ")},

    // Worked fraction lines.
    {"0.(3)", "0.(3)\nq", cycle("0", "", "3", "(3-0)/9 = 3/9")},
    {"1.(3)", "1.(3)\nq", cycle("1", "", "3", "(13-1)/9 = 12/9")},
    {"2.(03)", "2.(03)\nq", cycle("2", "", "03", "(203-2)/99 = 201/99")},
    {"0.(9)", "0.(9)\nq", cycle("0", "", "9", "(9-0)/9 = 9/9")},
    {".5", ".5\nq", cycle("0", "5", " ", "(5)/10")},
    {"5.", "5.\nq", cycle("5", "", " ", "(5)/1")},
    {"1.2()", "1.2()\nq", cycle("1", "2", "", "(12)/10")},
    {"1.2(", "1.2(\nq", cycle("1", "2", "", "(12)/10")},
    {"+5.3", "+5.3\nq", cycle("+5", "3", " ", "(53)/10")},
    {"05.30", "05.30\nq", cycle("05", "30", " ", "(530)/100")},
    {"negative with period", "-5.(3)\nq", cycle("-5", "", "3", "(-53--5)/9 = -48/9")},
    {"negative without period", "-5.3\nq", cycle("-5", "3", " ", "(-53)/10")},
    {"negative zero integer part", "-0.5\n -0.(3)\n -.(3)\n -0\nq",
     cycle("-0", "5", " ", "(-5)/10") + cycle("-0", "", "3", "(-3-0)/9 = -3/9") +
         cycle("-0", "", "3", "(-3-0)/9 = -3/9") + cycle("-0", " ", " ", "(0)/1")},
    {"period of zeros", "1.5(0)\n 2.(00)\nq",
     cycle("1", "5", "0", "(15)/10") + cycle("2", "", "00", "(2)/1")},
    {"beyond 32 bits", "99999999999\n 2147483648.1\nq",
     cycle("99999999999", " ", " ", "(99999999999)/1") +
         cycle("2147483648", "1", " ", "(21474836481)/10")},
    {"beyond 64 bits", "12345678901234567890.5(3)\nq",
     cycle("12345678901234567890", "5", "3",
           "(1234567890123456789053-123456789012345678905)/90 = 1111111101111111110148/90")},
    {"long negative", "-12345678901234567890123.45(6789)\nq",
     cycle("-12345678901234567890123", "45", "6789",
           "(-12345678901234567890123456789--1234567890123456789012345)/999900 = "
           "-12344444333344444433334444444/999900")},
    {"ten-digit denominator", "0.1234567890(1)\nq",
     cycle("0", "1234567890", "1",
           "(12345678901-1234567890)/90000000000 = 11111111011/90000000000")},
};

}  // namespace dialogue_cases

#endif  // FRAZIONE_TESTS_DIALOGUE_CASES_H_
