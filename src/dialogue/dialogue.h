// The conversation with the user: one number per cycle, until a key other than Space.
#ifndef FRAZIONE_DIALOGUE_DIALOGUE_H_
#define FRAZIONE_DIALOGUE_DIALOGUE_H_

class Console;

/// Runs the dialogue on `console`: instructions and prompt, one number read, its three
/// components and its generating fraction, then the menu; Space starts another cycle, any other
/// key or the end of input ends it. Returns with all output handed to `console`, not flushed.
void run_dialogue(Console& console);

#endif  // FRAZIONE_DIALOGUE_DIALOGUE_H_
