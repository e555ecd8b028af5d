// How an answer was found, told with its own digits, as a teacher would.
#ifndef FRAZIONE_DIALOGUE_EXPLANATION_H_
#define FRAZIONE_DIALOGUE_EXPLANATION_H_

#include <string>

#include "dialogue/answer.h"

/// The explanation of `answer`, a number's or a fraction's, in lines joined by line feeds, with
/// none ahead or behind. For a number: which digits make the numerator and why, which make the
/// denominator, why the two give the number, and, with the lowest terms, what the fraction was
/// divided by. For a fraction: its simplification, the antiperiod's length from the twos and
/// fives of the reduced denominator, and the period from the remainders that come back.
std::string explanation_of(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_EXPLANATION_H_
