// The answer on a display: the one writer of the page's mathematics and of what a screen reader
// is told of an answer.
#ifndef FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_
#define FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_

#include <string>

#include "dialogue/answer.h"
#include "dialogue/display.h"

/// An answer's numbers as decimal text, a "-" ahead of a negative one, made once for the display
/// to set and to speak: for a number (T - S)/D = N/D with a period, S/D without (`whole` empty);
/// for a fraction N/D. Then the fraction in lowest terms where it is shown. None (`set` false)
/// where the answer has no numbers to set or they are too long for it.
struct DisplayNumbers {
  bool set = false;
  std::string whole;
  std::string head;
  std::string numerator;
  std::string denominator;
  std::string reduced_numerator;
  std::string reduced_denominator;
};
DisplayNumbers display_numbers(const Answer& answer);

/// Sets `answer`'s numbers on `display` as a chain of formulas, where it has them: (T - S)/D =
/// N/D or S/D, then the fraction in lowest terms where it is shown and differs; or a fraction,
/// the same in lowest terms, and its decimal.
void show_formulas(Display& display, const Answer& answer, const DisplayNumbers& numbers);

/// What a screen reader is told of `answer`: its numbers when they are short, otherwise how many
/// digits they have; without numbers to set, its last line when that is short.
std::string spoken_summary(const Answer& answer, const DisplayNumbers& numbers);

#endif  // FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_
