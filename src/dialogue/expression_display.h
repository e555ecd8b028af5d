// An expression's lines of working as the display sets them: rows of numbers, fractions,
// decimals and signs, a bracket's content in a row of its own and a power's base and exponent
// together.
#ifndef FRAZIONE_DIALOGUE_EXPRESSION_DISPLAY_H_
#define FRAZIONE_DIALOGUE_EXPRESSION_DISPLAY_H_

#include "conversion/expression.h"
#include "conversion/expression_value.h"
#include "dialogue/display.h"

/// `line`, a line of `expression`'s working, as one row.
MathPiece math_row(const WorkLine& line, const Expression& expression);

#endif  // FRAZIONE_DIALOGUE_EXPRESSION_DISPLAY_H_
