// How an answer was found, told with its own digits in the order the class goes through it.
#ifndef FRAZIONE_DIALOGUE_EXPLANATION_H_
#define FRAZIONE_DIALOGUE_EXPLANATION_H_

#include <string>

#include "dialogue/answer.h"

/// The explanation of `answer`, a number's or a fraction's, one step to a line, the lines joined
/// by line feeds with none ahead or behind. For a number: what kind of number it is and the rule
/// of that kind, its numerator and denominator, why they give the number, with the lowest terms
/// how the fraction is reduced, and the division that checks it. For a fraction: how it is
/// reduced, what kind of decimal its denominator's factors give and why, the division, and the
/// decimal's own generating fraction that checks it.
std::string explanation_of(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_EXPLANATION_H_
