// What an answer shows besides the components and the fraction.
#ifndef FRAZIONE_DIALOGUE_ANSWER_OPTIONS_H_
#define FRAZIONE_DIALOGUE_ANSWER_OPTIONS_H_

struct AnswerOptions {
  bool reduce = false;   ///< -r, --riduci: the fraction in lowest terms, on the line below it
  bool explain = false;  ///< -s, --spiega: how the fraction was found, in a few lines
};

#endif  // FRAZIONE_DIALOGUE_ANSWER_OPTIONS_H_
