// An expression's answer as text: the one writer of its lines, for the dialogue and the command
// line alike.
#ifndef FRAZIONE_DIALOGUE_EXPRESSION_TEXT_H_
#define FRAZIONE_DIALOGUE_EXPRESSION_TEXT_H_

#include <string>

#include "console/console.h"
#include "dialogue/answer.h"

/// Writes the lines of `answer`, an expression's, that come ahead of its steps: the expression
/// as read, each decimal's generating fraction, and the expression with the fractions in their
/// place; or, when it has no value, the expression and why. No line feed ahead or behind.
void write_expression_lines(Console& console, const Answer& answer);

/// The steps of `answer`, an expression's worked out with them, one to a line beginning with
/// "= ", joined by line feeds with none ahead or behind.
std::string expression_steps(const Answer& answer);

/// Writes the line of `answer`'s result, an empty line ahead of it: its value in lowest terms
/// and its decimal. Nothing when it has none.
void write_expression_result(Console& console, const Answer& answer);

/// The line that tells why `answer`, a malformed line meant as an expression, does not read as
/// one, with its line feed ahead.
std::string expression_fault_line(const Answer& answer);

/// The result line without its line feeds, or the reason in its place; empty when longer than
/// `most` characters.
std::string last_expression_line(const Answer& answer, std::size_t most);

#endif  // FRAZIONE_DIALOGUE_EXPRESSION_TEXT_H_
