// Answers given unseen ahead of the first number, where the program runs in a page: WebAssembly
// compiles each function the first time it is called, and an answer calls a few hundred that
// the prompt has not, which on a slow phone is a third of the first answer's time. While the
// dialogue waits for the first line, the page has the program run a cycle of it on each of a
// few lines of its own (its examples, a long number), with nothing shown.
#ifndef FRAZIONE_DIALOGUE_REHEARSAL_H_
#define FRAZIONE_DIALOGUE_REHEARSAL_H_

#include "dialogue/dialogue.h"

/// The dialogue about to run answers with `setting`: the page may now have answers rehearsed
/// with it, until `end_rehearsals`. Elsewhere nothing.
void allow_rehearsals(const AnswerSetting& setting);
/// The dialogue is over: no more rehearsals.
void end_rehearsals();

#endif  // FRAZIONE_DIALOGUE_REHEARSAL_H_
