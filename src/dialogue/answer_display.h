// The answer on a display: the one writer of the page's mathematics and of what a screen reader
// is told of an answer.
#ifndef FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_
#define FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_

#include <string>

#include "dialogue/answer.h"
#include "dialogue/display.h"

/// Sets `answer`'s numbers on `display` as a chain of formulas, where it has numbers and they
/// are short enough to set: (T - S)/D = N/D or S/D, then the fraction in lowest terms where it
/// is shown and differs; or a fraction, the same in lowest terms, and its decimal.
void show_formulas(Display& display, const Answer& answer);

/// What a screen reader is told of `answer`: its numbers when they are short, otherwise how many
/// digits they have; without numbers to set, its last line when that is short.
std::string spoken_summary(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_
