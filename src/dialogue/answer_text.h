// The answer as text, the one writer of the lines the dialogue and the command line show.
#ifndef FRAZIONE_DIALOGUE_ANSWER_TEXT_H_
#define FRAZIONE_DIALOGUE_ANSWER_TEXT_H_

#include <cstddef>
#include <string>

#include "console/console.h"
#include "dialogue/answer.h"

/// Writes `answer`'s lines: its three components, then its fraction line, its decimal line or,
/// where there is none, the notice that says why, and with -r the line of the fraction in lowest
/// terms; no line feed ahead or behind. The explanation is not among them. Of an expression,
/// the lines ahead of its steps (expression_text.h).
void write_answer_lines(Console& console, const Answer& answer);

/// The last of those lines, without its line feeds, when it has at most `most` characters;
/// empty otherwise.
std::string last_answer_line(const Answer& answer, std::size_t most);

/// How long the decimal of a fraction answer is as the program writes it,
/// integer.antiperiod(period), or what stands in its place past a limit, without writing a long
/// decimal out again.
std::size_t decimal_text_length(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_ANSWER_TEXT_H_
